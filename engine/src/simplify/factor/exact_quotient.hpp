#pragma once
// Exact division of a term by factors known to divide it.
#include <optional>
#include <span>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// One divisor: an integer, or a base taken out with an exponent.
struct DivisorPower {
  Expression base;
  Expression exponent;  // Integer 1 for a plain factor
  bool numeric = false;  // base is an Integer or BigInteger coefficient
};

// The divisors of a product, power or single factor.
std::vector<DivisorPower> divisor_powers(const Expression& divisor);
DivisorPower plain_divisor(const Expression& factor);

// The quotient q of the term by all divisors, so that the divisors times q
// equal the term: an integer coefficient divided exactly, a base taken out of
// an equal factor or of a power of it. Nothing when a divisor is not found.
std::optional<Expression> exact_quotient(const Expression& term, std::span<const DivisorPower> divisors);

}  // namespace quorvane::simplify
