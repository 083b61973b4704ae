#pragma once
// Products and whole powers of matrices of exact numbers (integers, big
// integers, rationals). The product of the doubles rounds each term and
// each partial sum, so that entries past 2^26 lose their last digits; here
// every entry is worked out exactly and then written back as the Float
// nearest to it, as the numeric product writes its entries. Where the
// double of a nonzero entry would be infinite, subnormal, zero or below
// the 1e-10 of the numeric zero test, the whole result keeps its exact
// entries instead.
#include <cstdint>
#include <optional>

#include "core/math_error.hpp"
#include "core/matrix.hpp"
#include "matrices/number_entries.hpp"

namespace quorvane::inline matrices {

// Exact work beyond which a product is refused: integer multiply-adds
// counted in limbs of their operands, about a second of them.
inline constexpr std::uint64_t kMaxExactProductWork = std::uint64_t{1} << 27;

// L·R for matrices of exact numbers whose shapes agree; none when an
// element of either is not an exact number, or when every entry is an
// integer small enough that the product of the doubles is exact (the
// numeric product then gives the same Floats faster). The error "Matrix
// too large" beyond kMaxExactProductWork.
std::optional<MathResult<Matrix>> exact_number_product(const Matrix& left, const Matrix& right);

// L·R of exact rows (L m × k, R k × p, k and p given so that empty rows
// keep their shape); none beyond kMaxExactProductWork.
std::optional<ExactRows> exact_rows_product(const ExactRows& left, const ExactRows& right, std::uint64_t inner,
                                            std::uint64_t cols);

// Aⁿ of a square matrix whose elements are all exact numbers, n ≠ 0 (a
// negative n through the exact inverse). None for a singular matrix and a
// negative n, and beyond the bounds of exact work.
std::optional<Matrix> exact_number_power(const Matrix& a, std::int64_t n);

}  // namespace quorvane::matrices
