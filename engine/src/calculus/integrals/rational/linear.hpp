#pragma once
// The partial-fraction terms of a linear factor (x - r)^m of a denominator:
// the cover-up coefficients A_k of A_k/(x - r)^k and their integrals.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus::linear {

// Coefficients A_k with more than this many derivatives to take (m - k),
// and factors of higher multiplicity, are not computed.
inline constexpr std::int64_t kMaxCoverUpDerivatives = 20;
inline constexpr std::int64_t kMaxLinearMultiplicity = 64;

// ∫ a/(x - r)^k dx: a·ln|x - r| for k = 1, else -a/((k - 1)(x - r)^(k-1)).
Expression power_term(const Expression& a, const Expression& root, std::int64_t k, const Symbol& x);

// Σ_{k=1..m} ∫ A_k/(x - r)^k dx for the terms of N/D over (x - r)^m; the
// Integer 0 for m ≤ 0; none when a coefficient is.
std::optional<Expression> integrate_linear_factor(const Expression& numerator, const Expression& denominator,
                                                  const Expression& root, std::int64_t multiplicity,
                                                  const Symbol& x);

// A_k, the coefficient of 1/(x - r)^k in N/D: the (m-k)-th Taylor
// coefficient at r of (x - r)^m N/D with (x - r)^m divided out of D
// exactly. None for k outside 1 … m, m - k beyond kMaxCoverUpDerivatives,
// or when D keeps a zero at r after the division.
std::optional<Expression> compute_heaviside_coefficient(const Expression& numerator, const Expression& denominator,
                                                        const Expression& root, std::int64_t multiplicity,
                                                        std::int64_t k, const Symbol& x);

}  // namespace quorvane::calculus::linear
