/*
 * Implements a matrix stored in one of several forms: dense rows, or compact data for identity,
 * zero, diagonal, scalar, triangular, symmetric and permutation matrices. dimensions() and
 * get_element() hide the form from readers, and to_rows() expands the compact forms through them.
 * Edits leave the matrix itself alone: set_element and swap_rows build dense rows and pass them to
 * optimize(), which picks a smaller form where the entries allow it. Equality and debug text
 * follow the stored form, not just the entries.
 */
#include "core/matrix.hpp"

#include <cmath>

#include "core/debug_list.hpp"

namespace quorvane::inline core {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Index of (i, j), i <= j, in a packed upper triangle of size n; beyond any
// list when it does not fit 64 bits.
u64 upper_index(u64 i, u64 j, u64 n) {
  // Counts the entries of the rows above i, which shrink by one each, then steps along row i. For
  // n = 3 the order is 00, 01, 02, 11, 12, 22, and (1, 2) gives 1·(6 − 1 − 1)/2 + 2 = 4. Callers
  // check i <= j < n first, which keeps the subtraction from wrapping and the product within 128
  // bits.
  const u128 k = static_cast<u128>(i) * (2 * static_cast<u128>(n) - i - 1) / 2 + j;
  return k > UINT64_MAX ? UINT64_MAX : static_cast<u64>(k);
}

u64 lower_index(u64 i, u64 j) {
  // The rows above i hold 1 + 2 + … + i entries: (2, 1) gives 2·3/2 + 1 = 4 in the order 00, 10,
  // 11, 20, 21, 22.
  const u128 k = static_cast<u128>(i) * (static_cast<u128>(i) + 1) / 2 + j;
  return k > UINT64_MAX ? UINT64_MAX : static_cast<u64>(k);
}

// A list shorter than its form needs reads as zeros past its end. The result refers to the list or
// to the caller's zero, so both must outlive its use.
const Expression& element_or_zero(const std::vector<Expression>& list, u64 k, const Expression& zero) {
  return k < list.size() ? list[k] : zero;
}

bool is_one(const Expression& e) { return e.is_integer(1); }

bool elements_equal(const std::vector<Expression>& a, const std::vector<Expression>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

}  // namespace

bool is_numeric_zero(const Expression& e) noexcept {
  if (!e.is_number()) return false;
  switch (e.number_kind()) {
    case NumberKind::Integer: return e.integer_value() == 0;
    // A float this close to zero counts as zero, so optimize() may drop an entry such as 1e-12,
    // which then reads as Integer 0. NaN fails the comparison and is kept.
    case NumberKind::Float: return std::fabs(e.float_value()) < 1e-10;
    case NumberKind::BigInteger: return sgn(e.big_integer_value()) == 0;
    case NumberKind::Rational: return sgn(e.rational_value()) == 0;
  }
  return false;
}

std::pair<u64, u64> Matrix::dimensions() const noexcept {
  return std::visit(
      [](const auto& r) -> std::pair<u64, u64> {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, MatrixData>) {
          // The first row alone sets the width; the lengths of the other rows are not looked at.
          return {r.rows.size(), r.rows.empty() ? 0 : r.rows[0].size()};
        } else if constexpr (std::is_same_v<R, ZeroMatrixData>) {
          return {r.rows, r.cols};
        } else if constexpr (std::is_same_v<R, DiagonalMatrixData>) {
          return {r.diagonal_elements.size(), r.diagonal_elements.size()};
        } else if constexpr (std::is_same_v<R, PermutationMatrixData>) {
          return {r.permutation.size(), r.permutation.size()};
        } else {
          return {r.size, r.size};
        }
      },
      v_);
}

bool Matrix::is_square() const noexcept {
  auto [r, c] = dimensions();
  return r == c;
}

// An index outside the matrix gives Integer 0 and not an error.
Expression Matrix::get_element(u64 i, u64 j) const {
  const Expression zero = Expression::integer(0);
  return std::visit(
      [&](const auto& r) -> Expression {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, MatrixData>) {
          if (i < r.rows.size() && j < r.rows[i].size()) return r.rows[i][j];
          return zero;
        } else if constexpr (std::is_same_v<R, IdentityMatrixData>) {
          return Expression::integer(i == j && i < r.size ? 1 : 0);
        } else if constexpr (std::is_same_v<R, ZeroMatrixData>) {
          return zero;
        } else if constexpr (std::is_same_v<R, DiagonalMatrixData>) {
          return i == j ? element_or_zero(r.diagonal_elements, i, zero) : zero;
        } else if constexpr (std::is_same_v<R, ScalarMatrixData>) {
          return i == j && i < r.size ? r.scalar_value : zero;
        } else if constexpr (std::is_same_v<R, UpperTriangularMatrixData>) {
          if (i <= j && j < r.size) return element_or_zero(r.elements, upper_index(i, j, r.size), zero);
          return zero;
        } else if constexpr (std::is_same_v<R, LowerTriangularMatrixData>) {
          if (j <= i && i < r.size) return element_or_zero(r.elements, lower_index(i, j), zero);
          return zero;
        } else if constexpr (std::is_same_v<R, SymmetricMatrixData>) {
          // Only the upper half is stored, so the indices are put in order first: (2, 0) reads the
          // entry of (0, 2).
          if (i < r.size && j < r.size)
            return element_or_zero(r.elements, upper_index(std::min(i, j), std::max(i, j), r.size), zero);
          return zero;
        } else {
          // Entry i names the column of the one in row i: {2, 0, 1} has ones at (0, 2), (1, 0) and
          // (2, 1).
          return Expression::integer(i < r.permutation.size() && r.permutation[i] == j ? 1 : 0);
        }
      },
      v_);
}

std::vector<std::vector<Expression>> Matrix::to_rows() const {
  // Dense rows are copied as stored, whatever their number or lengths; the size limit below is for
  // expanding compact forms.
  if (const auto* d = get_if<MatrixData>()) return d->rows;
  auto [rows, cols] = dimensions();
  // Dividing avoids the overflow that rows * cols could have, and the test for zero rows protects
  // the division. The empty list given here looks like that of a matrix without rows, so a caller
  // that must tell them apart checks the dimensions.
  if (rows != 0 && cols > kMaxDenseMatrixElements / rows) return {};
  std::vector<std::vector<Expression>> out(rows, std::vector<Expression>(cols));
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j) out[i][j] = get_element(i, j);
  return out;
}

Matrix Matrix::set_element(u64 i, u64 j, const Expression& value) const {
  auto [rows, cols] = dimensions();
  // Tested before expanding, because to_rows() gives no rows for a compact matrix over the limit.
  // Such a matrix comes back unchanged.
  if (rows != 0 && cols > kMaxDenseMatrixElements / rows) return *this;
  auto dense = to_rows();
  if (i < rows && j < cols) dense[i][j] = value;
  // The form is chosen afresh after each edit: clearing the 5 in [[1, 5], [0, 1]] gives an
  // Identity.
  return Matrix::dense(std::move(dense)).optimize();
}

Matrix Matrix::swap_rows(u64 a, u64 b) const {
  if (a == b) return *this;
  auto [rows, cols] = dimensions();
  if (rows != 0 && cols > kMaxDenseMatrixElements / rows) return *this;
  std::vector<std::vector<Expression>> dense(rows, std::vector<Expression>(cols));
  for (u64 r = 0; r < rows; ++r) {
    // With a = 0 and b = 2, rows 0, 1, 2 are read from 2, 1, 0.
    const u64 from = r == a ? b : r == b ? a : r;
    for (u64 c = 0; c < cols; ++c) dense[r][c] = get_element(from, c);
  }
  return Matrix::dense(std::move(dense)).optimize();
}

// Consumes the matrix, so a named one needs std::move. Only the dense and diagonal forms are
// examined; triangular and symmetric patterns in dense rows are not looked for.
Matrix Matrix::optimize() && {
  if (auto* d = std::get_if<MatrixData>(&v_)) {
    auto& rows = d->rows;
    // Also keeps rows[0] below from being read when there is no row.
    if (rows.empty()) return Matrix(ZeroMatrixData{0, 0});
    bool all_zero = true;
    for (const auto& row : rows)
      for (const auto& e : row) all_zero = all_zero && is_numeric_zero(e);
    if (all_zero) return Matrix(ZeroMatrixData{rows.size(), rows[0].size()});
    const std::size_t n = rows.size();
    if (n != rows[0].size()) return std::move(*this);
    // Zero off the diagonal? (Rows shorter than the first are read as
    // holding zeros where they end.)
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < rows[i].size(); ++j)
        if (i != j && !is_numeric_zero(rows[i][j])) return std::move(*this);
    std::vector<Expression> diagonal;
    diagonal.reserve(n);
    for (std::size_t i = 0; i < n; ++i) diagonal.push_back(i < rows[i].size() ? rows[i][i] : Expression::integer(0));
    // Goes round once more so that the diagonal tests below can narrow the form further; the
    // second pass skips the dense branch.
    return Matrix(DiagonalMatrixData{std::move(diagonal)}).optimize();
  }
  if (auto* g = std::get_if<DiagonalMatrixData>(&v_)) {
    const auto& d = g->diagonal_elements;
    const u64 n = d.size();
    // All three start true, so an empty diagonal becomes an Identity of size 0. The order of the
    // returns matters too: 1, 1 has equal entries but must give Identity, and Scalar is left for
    // cases such as 2, 2.
    bool ones = true, zeros = true, same = true;
    for (const auto& e : d) {
      ones = ones && is_one(e);
      zeros = zeros && is_numeric_zero(e);
      same = same && e == d[0];
    }
    if (ones) return Matrix(IdentityMatrixData{n});
    if (zeros) return Matrix(ZeroMatrixData{n, n});
    if (same) return Matrix(ScalarMatrixData{n, d[0]});
  }
  return std::move(*this);
}

bool Matrix::operator==(const Matrix& other) const {
  // Matrices in different forms are unequal even when their entries agree, as with dense rows [[1,
  // 0], [0, 1]] and an Identity of size 2.
  if (form() != other.form()) return false;
  return std::visit(
      [&](const auto& a) -> bool {
        using R = std::decay_t<decltype(a)>;
        // Dereferenced without a null test on the strength of the form comparison above.
        const R& b = *other.get_if<R>();
        if constexpr (std::is_same_v<R, MatrixData>) {
          if (a.rows.size() != b.rows.size()) return false;
          for (std::size_t i = 0; i < a.rows.size(); ++i)
            if (!elements_equal(a.rows[i], b.rows[i])) return false;
          return true;
        } else if constexpr (std::is_same_v<R, IdentityMatrixData>) {
          return a.size == b.size;
        } else if constexpr (std::is_same_v<R, ZeroMatrixData>) {
          return a.rows == b.rows && a.cols == b.cols;
        } else if constexpr (std::is_same_v<R, DiagonalMatrixData>) {
          return elements_equal(a.diagonal_elements, b.diagonal_elements);
        } else if constexpr (std::is_same_v<R, ScalarMatrixData>) {
          return a.size == b.size && a.scalar_value == b.scalar_value;
        } else if constexpr (std::is_same_v<R, PermutationMatrixData>) {
          return a.permutation == b.permutation;
        } else {
          // Shared by the two triangular forms and the symmetric one. The lists must match in
          // length, so one that leaves out its last zeros differs from one that writes them.
          return a.size == b.size && elements_equal(a.elements, b.elements);
        }
      },
      v_);
}

void Matrix::fmt_debug(std::string& out) const {
  std::visit(
      [&](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, MatrixData>) {
          out += "Dense(MatrixData { rows: [";
          for (std::size_t i = 0; i < r.rows.size(); ++i) {
            if (i) out += ", ";
            append_debug_list(out, r.rows[i]);
          }
          out += "] })";
        } else if constexpr (std::is_same_v<R, IdentityMatrixData>) {
          out += "Identity(IdentityMatrixData { size: " + std::to_string(r.size) + " })";
        } else if constexpr (std::is_same_v<R, ZeroMatrixData>) {
          out += "Zero(ZeroMatrixData { rows: " + std::to_string(r.rows) + ", cols: " + std::to_string(r.cols) + " })";
        } else if constexpr (std::is_same_v<R, DiagonalMatrixData>) {
          out += "Diagonal(DiagonalMatrixData { diagonal_elements: ";
          append_debug_list(out, r.diagonal_elements);
          out += " })";
        } else if constexpr (std::is_same_v<R, ScalarMatrixData>) {
          out += "Scalar(ScalarMatrixData { size: " + std::to_string(r.size) + ", scalar_value: ";
          r.scalar_value.fmt_debug(out);
          out += " })";
        } else if constexpr (std::is_same_v<R, PermutationMatrixData>) {
          out += "Permutation(PermutationMatrixData { permutation: [";
          for (std::size_t i = 0; i < r.permutation.size(); ++i) {
            if (i) out += ", ";
            out += std::to_string(r.permutation[i]);
          }
          out += "] })";
        } else {
          // The three packed forms have the same fields and differ only in name. Each literal
          // opens a parenthesis that the last append closes.
          const char* name = std::is_same_v<R, UpperTriangularMatrixData>   ? "UpperTriangular(UpperTriangularMatrixData"
                             : std::is_same_v<R, LowerTriangularMatrixData> ? "LowerTriangular(LowerTriangularMatrixData"
                                                                            : "Symmetric(SymmetricMatrixData";
          out += name;
          out += " { size: " + std::to_string(r.size) + ", elements: ";
          append_debug_list(out, r.elements);
          out += " })";
        }
      },
      v_);
}

std::string Matrix::fmt_debug() const {
  std::string out;
  fmt_debug(out);
  return out;
}

}  // namespace quorvane::core
