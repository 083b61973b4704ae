#pragma once
// The determinant of a diagonal or triangular form: the product of its
// diagonal. Exact numbers are multiplied in a balanced tree (so a long
// diagonal costs a few large products, not one growing product per
// element), floats in one pass, and the remaining factors once through the
// canonical product.
#include <cstdint>
#include <span>

#include "core/expression.hpp"
#include "core/math_error.hpp"

namespace quorvane::inline matrices {

// The canonical product of the elements. Fails when the exact numbers
// multiply to more than kMaxExactNumberBits bits, and with more than
// kMaxDiagonalSymbolicFactors elements that are not numbers.
inline constexpr std::uint64_t kMaxDiagonalSymbolicFactors = 100'000;
MathResult<Expression> diagonal_product(std::span<const Expression> diagonal);

}  // namespace quorvane::matrices
