#pragma once
// A sum as one quotient: its terms brought over the product of their
// denominators, the numerator expanded.
#include <cstddef>
#include <cstdint>

#include "core/expression.hpp"
#include "simplify/rational/rational_form.hpp"

namespace quorvane::inline calculus {

// A longer sum is not combined: the product of its denominators would be
// expanded against every term.
inline constexpr std::size_t kMaxCommonDenominatorTerms = 16;
// Nor is one whose numerator, before expansion, has more nodes than this.
inline constexpr std::uint64_t kMaxCommonNumeratorNodes = 400;

// The denominator is Integer 1 when no term has one or the sum is too large;
// the numerator is then the sum unchanged. Any other expression is read by
// to_rational_form.
RationalForm over_common_denominator(const Expression& e);

}  // namespace quorvane::calculus
