#pragma once
// An expression read as a quotient N / D by its factors with negative
// Integer exponents, the reading that residues and the series of removable
// singularities share, with the zero test of the values they meet at a
// point and the names of the functions that have no singular point.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// e read as N · Π b_i^(−k_i): the numerator, the bases with their positive
// powers, and the denominator Π b_i^k_i.
struct Quotient {
  Expression numerator;
  std::vector<Expression> denominator_factors;
  Expression denominator;
};

// A power with a negative Integer exponent.
bool is_reciprocal_power(const Expression& f);
// b^k for the factor b^(−k).
Expression positive_power(const Expression& f);
// Nothing when e has no factor with a negative Integer exponent.
std::optional<Quotient> as_quotient(const Expression& e);

// exp, sin, cos, sinh and cosh: the functions analytic in the whole plane.
bool is_entire_function_name(std::string_view name);

enum class Vanishing : std::uint8_t { Zero, NonZero, Unknown };

// Whether a value at a point is zero: exactly for a complex rational (where
// i² = −1 counts), else only when simplification settles it, with sines and
// cosines at rational multiples of π taken exactly.
Vanishing vanishing(const Expression& value);

}  // namespace quorvane::calculus
