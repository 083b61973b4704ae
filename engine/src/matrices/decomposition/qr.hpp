#pragma once
// The QR decomposition by modified Gram–Schmidt over the columns: every
// step through the simplifier for symbolic elements, in number arithmetic
// for numbers (number_qr.hpp); exact input gives exact factors.
#include <optional>

#include "core/math_error.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// A = Q·R: Q with orthonormal columns, R upper triangular.
struct QRDecomposition {
  Matrix q;
  Matrix r;
  bool operator==(const QRDecomposition&) const = default;
};

// None when a column reduces to zero (the columns are dependent). Symbolic
// elements: dependence is found by exact elimination first, and none
// beyond kMaxSymbolicEliminationSize rows or columns or
// kMaxSymbolicQrColumns columns. Numbers: fails beyond the bounds of their
// arithmetic.
MathResult<std::optional<QRDecomposition>> qr_decomposition(const Matrix& a);

// The same factors with R transposed, except for the identity and zero
// forms, which come back as they are: row j of R holds the coefficients of
// column j, so A = Q·Rᵀ.
MathResult<std::optional<QRDecomposition>> qr_decomposition_by_column_coefficients(const Matrix& a);

// Gram–Schmidt through the simplifier, whatever the elements; none beyond
// the size bounds of bounded_entry_kind and beyond kMaxNumberQrColumns
// (kMaxSymbolicQrColumns for symbolic elements) columns.
std::optional<QRDecomposition> symbolic_qr_decomposition(const Matrix& a);

}  // namespace quorvane::matrices
