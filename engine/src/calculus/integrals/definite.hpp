#pragma once
// Definite integrals by the fundamental theorem, only where it holds.
#include "core/expression.hpp"

namespace quorvane::inline calculus {

// F(b) − F(a) for the antiderivative F when F is fully evaluated, both
// bounds are real numbers and both the integrand and F are proved
// continuous on [a, b]; otherwise the unevaluated definite integral.
Expression definite_integrate(const Expression& e, const Symbol& x, const Expression& lower, const Expression& upper);

}  // namespace quorvane::calculus
