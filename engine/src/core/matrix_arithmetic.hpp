#pragma once
// Sum and product of symbolic matrices. Special forms are answered from
// their structure, all-number products in floating point, everything else
// element by element through the canonical constructors.
#include <cstdint>

#include "core/math_error.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline core {

// Element-wise work beyond this many element operations is refused with a
// DomainError (the callers then keep the matrices as they are).
inline constexpr std::uint64_t kMaxMatrixArithmeticWork = std::uint64_t{1} << 24;

struct CoreMatrixOps {
  // Fails when the shapes differ.
  static MathResult<Matrix> add(const Matrix& left, const Matrix& right);
  // Fails when the columns of the left differ from the rows of the right.
  static MathResult<Matrix> multiply(const Matrix& left, const Matrix& right);
};

// The matrix times a scalar expression.
Matrix scalar_multiply(const Matrix& m, const Expression& scalar);

}  // namespace quorvane::core
