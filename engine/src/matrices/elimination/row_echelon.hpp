#pragma once
// Row reduction to echelon form over any of the fields of fields.hpp, and
// what it gives: the rank and a basis of the null space.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane::inline matrices {

template <class Value>
struct Echelon {
  std::vector<std::vector<Value>> rows;  // reduced rows; zero below each pivot
  std::vector<std::size_t> pivot_columns;  // the pivot column of row 0, 1, …
};

// The row at or below `from` whose entry in column c is the pivot: the
// largest in magnitude (the first non-zero one for exact fields); none
// when every such entry is zero.
template <class Field>
std::optional<std::size_t> pivot_row(const std::vector<std::vector<typename Field::Value>>& a, std::size_t c,
                                     std::size_t from, const Field& f) {
  std::optional<std::size_t> pivot;
  double best = 0.0;
  for (std::size_t i = from; i < a.size(); ++i) {
    const double m = f.magnitude(a[i][c]);
    if (m > best && !f.is_zero(a[i][c])) {
      best = m;
      pivot = i;
    }
  }
  return pivot;
}

// An entry under a pivot that row reduction leaves as it stands: only an
// exact zero. An entry within a float field's zero tolerance still moves
// the rest of its row by (v/p)·y, which a small pivot p makes large.
template <class Field>
bool is_exact_zero_entry(const typename Field::Value& v, const Field& f) {
  return f.magnitude(v) == 0.0;
}

// Gaussian elimination with row exchanges; the pivot of a column is the
// entry of largest magnitude (the first non-zero one for exact fields).
template <class Field>
Echelon<typename Field::Value> row_echelon(std::vector<std::vector<typename Field::Value>> a, const Field& f) {
  Echelon<typename Field::Value> out;
  const std::size_t rows = a.size();
  const std::size_t cols = rows == 0 ? 0 : a[0].size();
  std::size_t r = 0;
  for (std::size_t c = 0; c < cols && r < rows && !f.failed(); ++c) {
    const std::optional<std::size_t> found = pivot_row(a, c, r, f);
    if (!found) continue;
    const std::size_t pivot = *found;
    std::swap(a[r], a[pivot]);
    for (std::size_t i = r + 1; i < rows; ++i) {
      if (is_exact_zero_entry(a[i][c], f)) continue;
      const auto b = a[i][c];
      for (std::size_t j = c + 1; j < cols; ++j) a[i][j] = f.eliminate(a[r][c], b, a[i][j], a[r][j]);
      a[i][c] = f.zero();
    }
    out.pivot_columns.push_back(c);
    ++r;
  }
  out.rows = std::move(a);
  return out;
}

// A basis of { x : A·x = 0 }, one vector per free column (that column 1,
// the other free columns 0); none when the field failed.
template <class Field>
std::optional<std::vector<std::vector<typename Field::Value>>> null_space(
    std::vector<std::vector<typename Field::Value>> a, std::size_t cols, const Field& f) {
  using Value = typename Field::Value;
  const Echelon<Value> e = row_echelon(std::move(a), f);
  if (f.failed()) return std::nullopt;
  std::vector<bool> is_pivot(cols, false);
  for (std::size_t c : e.pivot_columns) is_pivot[c] = true;
  std::vector<std::vector<Value>> basis;
  for (std::size_t free = 0; free < cols; ++free) {
    if (is_pivot[free]) continue;
    std::vector<Value> x(cols, f.zero());
    x[free] = f.one();
    for (std::size_t k = e.pivot_columns.size(); k-- > 0;) {
      const std::size_t pc = e.pivot_columns[k];
      Value s = f.zero();
      for (std::size_t j = pc + 1; j < cols; ++j)
        if (!f.is_zero(x[j]) && !f.is_zero(e.rows[k][j])) s = f.add(s, f.mul(e.rows[k][j], x[j]));
      x[pc] = f.is_zero(s) ? f.zero() : f.neg(f.div(s, e.rows[k][pc]));
    }
    if (f.failed()) return std::nullopt;
    basis.push_back(std::move(x));
  }
  return basis;
}

}  // namespace quorvane::matrices
