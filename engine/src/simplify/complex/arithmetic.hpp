#pragma once
// Simplification, construction and arithmetic of complex values (the
// Complex variant with a real and an imaginary part).
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// A Complex value with simplified parts: the real part alone when the
// imaginary part is zero, im·i when the real part is zero. Anything else is
// returned unchanged.
Expression simplify_complex(const Expression& e);

// Complex(r·cos θ, r·sin θ) with both parts simplified.
Expression from_polar_form(const Expression& modulus, const Expression& angle);

// p + q; a plain expression counts as a real value.
Expression complex_add(const Expression& p, const Expression& q);
// p − q; a plain expression counts as a real value.
Expression complex_subtract(const Expression& p, const Expression& q);
// p / q through the conjugate of q; a zero divisor is not tested.
Expression complex_divide(const Expression& p, const Expression& q);

}  // namespace quorvane::simplify
