#pragma once
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "core/expression.hpp"
#include "core/math_error.hpp"

namespace quorvane::inline core {

// The records of the nine matrix forms.
struct MatrixData {
  std::vector<std::vector<Expression>> rows;
};
struct IdentityMatrixData {
  std::uint64_t size;
};
struct ZeroMatrixData {
  std::uint64_t rows;
  std::uint64_t cols;
};
struct DiagonalMatrixData {
  std::vector<Expression> diagonal_elements;
};
struct ScalarMatrixData {
  std::uint64_t size;
  Expression scalar_value;
};
// Packed upper triangle, row by row: (0,0), (0,1), …, (1,1), …
struct UpperTriangularMatrixData {
  std::uint64_t size;
  std::vector<Expression> elements;
};
// Packed lower triangle, row by row: (0,0), (1,0), (1,1), (2,0), …
struct LowerTriangularMatrixData {
  std::uint64_t size;
  std::vector<Expression> elements;
};
// Packed upper triangle as for UpperTriangular; (i, j) = (j, i).
struct SymmetricMatrixData {
  std::uint64_t size;
  std::vector<Expression> elements;
};
// Row i holds a 1 in column permutation[i].
struct PermutationMatrixData {
  std::vector<std::uint64_t> permutation;
};

enum class MatrixForm : std::uint8_t {
  Dense,
  Identity,
  Zero,
  Diagonal,
  Scalar,
  UpperTriangular,
  LowerTriangular,
  Symmetric,
  Permutation,
};

// Dense copies of special forms beyond this many elements are refused (the
// operation keeps its input).
inline constexpr std::uint64_t kMaxDenseMatrixElements = std::uint64_t{1} << 24;

// Symbolic elimination costs about n³ simplifier calls whose operands grow
// with every step (a fully symbolic determinant of size n is some 4ⁿ nodes
// large). The determinant and the LU decomposition refuse matrices with
// more rows than the first bound, the symbolic inverse (substitution and
// Gauss–Jordan, whose entries grow faster) more rows than the second.
inline constexpr std::uint64_t kMaxSymbolicEliminationSize = 10;
inline constexpr std::uint64_t kMaxSymbolicInverseSize = 6;

// The symbolic matrix: a dense form and eight special forms whose entries
// are expressions. Values are immutable once inside an expression; every
// operation returns a new matrix.
class Matrix {
 public:
  using Variant = std::variant<MatrixData, IdentityMatrixData, ZeroMatrixData, DiagonalMatrixData,
                               ScalarMatrixData, UpperTriangularMatrixData, LowerTriangularMatrixData,
                               SymmetricMatrixData, PermutationMatrixData>;

  template <class Record>
  Matrix(Record record) : v_(std::move(record)) {}

  static Matrix dense(std::vector<std::vector<Expression>> rows) { return Matrix(MatrixData{std::move(rows)}); }

  MatrixForm form() const noexcept { return static_cast<MatrixForm>(v_.index()); }
  const Variant& variant() const noexcept { return v_; }
  Variant& variant() noexcept { return v_; }
  template <class Record>
  const Record* get_if() const noexcept {
    return std::get_if<Record>(&v_);
  }

  // (rows, columns)
  std::pair<std::uint64_t, std::uint64_t> dimensions() const noexcept;
  bool is_square() const noexcept;
  // The element at (i, j); Integer 0 anywhere outside the stored data.
  Expression get_element(std::uint64_t i, std::uint64_t j) const;
  // A new matrix with (i, j) replaced, in normal form.
  Matrix set_element(std::uint64_t i, std::uint64_t j, const Expression& value) const;
  Matrix swap_rows(std::uint64_t a, std::uint64_t b) const;
  // The most special form that describes the matrix.
  Matrix optimize() &&;
  Matrix optimized() const { return Matrix(*this).optimize(); }
  // Every element as dense rows (bounded by kMaxDenseMatrixElements).
  std::vector<std::vector<Expression>> to_rows() const;

  // ---- Arithmetic (matrices/operations)
  // Rows and columns exchanged; a copy for the forms equal to their
  // transpose. A dense copy beyond kMaxDenseMatrixElements keeps the input.
  Matrix transpose() const;
  // The simplified sum of the diagonal.
  Expression trace() const;
  // Fails when a dense or zero form is not square, or when a symbolic
  // matrix is beyond kMaxSymbolicEliminationSize rows or its multiplied-out
  // determinant beyond kMaxSymbolicResultTerms terms. All-number matrices
  // give a Float; symbolic ones of size 3 or more their expanded
  // polynomial, computed without division.
  MathResult<Expression> determinant() const;
  // The determinant of a square matrix by fraction-producing elimination;
  // the function undefined() beyond kMaxSymbolicEliminationSize rows.
  Expression determinant_lu() const;
  // The inverse; the empty dense matrix when there is none (and for a
  // symbolic matrix beyond kMaxSymbolicInverseSize rows).
  Matrix inverse() const;

  bool operator==(const Matrix& other) const;

  void fmt_debug(std::string& out) const;
  std::string fmt_debug() const;

  // Calls f on every stored expression, in declaration order.
  template <class F>
  void for_each_stored(F&& f) const;
  template <class F>
  void for_each_stored_mut(F&& f);

 private:
  Variant v_;
};

// The numeric zero test of matrices: Integer 0, a Float below 1e-10 in
// magnitude, or an arbitrary-precision zero. Non-numbers are never zero.
bool is_numeric_zero(const Expression& e) noexcept;

template <class F>
void Matrix::for_each_stored(F&& f) const {
  const_cast<Matrix*>(this)->for_each_stored_mut([&](Expression& e) { f(static_cast<const Expression&>(e)); });
}

template <class F>
void Matrix::for_each_stored_mut(F&& f) {
  std::visit(
      [&](auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, MatrixData>) {
          for (auto& row : r.rows)
            for (auto& e : row) f(e);
        } else if constexpr (std::is_same_v<R, DiagonalMatrixData>) {
          for (auto& e : r.diagonal_elements) f(e);
        } else if constexpr (std::is_same_v<R, ScalarMatrixData>) {
          f(r.scalar_value);
        } else if constexpr (std::is_same_v<R, UpperTriangularMatrixData> ||
                             std::is_same_v<R, LowerTriangularMatrixData> ||
                             std::is_same_v<R, SymmetricMatrixData>) {
          for (auto& e : r.elements) f(e);
        }
      },
      v_);
}

}  // namespace quorvane::core
