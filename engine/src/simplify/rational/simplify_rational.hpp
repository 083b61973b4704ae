#pragma once
// Rational simplification and the exact rational coefficient of a product.
#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// A product over its negative-power factors with their gcd cancelled; a
// negative Integer power as 1 over its reciprocal; everything else
// unchanged.
Expression simplify_rational(const Expression& e);

// coefficient·rest, the coefficient an exact reduced fraction.
struct RationalParts {
  mpq_class coefficient;
  Expression rest;
};

// The Integer and Rational factors of a product, a rational or integer
// number on its own, or 1 with the whole expression as the rest.
RationalParts extract_rational_parts(const Expression& e);

}  // namespace quorvane::simplify
