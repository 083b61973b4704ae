/*
 * Sorts a matrix by its elements and copies them out in the form the chosen arithmetic takes. A
 * caller needs the kind first, because the exact and float readers call number() on elements
 * without testing them. The row-wise readers share rows_of and differ in the conversion they hand
 * it, while float_data fills one flat array.
 */
#include "matrices/entry_kind.hpp"

#include "matrices/operations/element_steps.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// Every element read through `value`, row by row.
template <class Value>
auto rows_of(const Matrix& m, Value value) {
  const auto [rows, cols] = m.dimensions();
  // The call inside decltype is not evaluated; it only names the type the conversion returns.
  std::vector<std::vector<decltype(value(Expression()))>> out(rows);
  for (u64 i = 0; i < rows; ++i) {
    out[i].reserve(cols);
    for (u64 j = 0; j < cols; ++j) out[i].push_back(value(m.get_element(i, j)));
  }
  return out;
}

}  // namespace

std::optional<EntryKind> entry_kind(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  // Refused before the first element is read, as the scan can take rows·cols reads.
  if (!dense_copy_fits(rows, cols)) return std::nullopt;
  bool any_float = false;
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j) {
      const Expression e = m.get_element(i, j);
      // One non-number settles the answer whatever came before: 1, 2.5, x is Symbolic, while 1,
      // 2.5 is Floats.
      if (!e.is_number()) return EntryKind::Symbolic;
      any_float = any_float || e.is_float();
    }
  return any_float ? EntryKind::Floats : EntryKind::Exact;
}

std::vector<std::vector<mpq_class>> exact_rows(const Matrix& m) {
  return rows_of(m, [](const Expression& e) { return e.number().to_mpq(); });
}

std::vector<double> float_data(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  std::vector<double> out;
  out.reserve(rows * cols);
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j) out.push_back(m.get_element(i, j).number().to_float());
  return out;
}

std::vector<std::vector<double>> float_rows(const Matrix& m) {
  return rows_of(m, [](const Expression& e) { return e.number().to_float(); });
}

std::vector<std::vector<Expression>> element_rows(const Matrix& m) {
  return rows_of(m, [](const Expression& e) { return e; });
}

std::vector<std::vector<Expression>> expanded_element_rows(const Matrix& m) {
  std::vector<std::vector<Expression>> rows = element_rows(m);
  for (auto& row : rows)
    for (Expression& e : row) e = expand(e);
  return rows;
}

}  // namespace quorvane::matrices
