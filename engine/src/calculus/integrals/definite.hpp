#pragma once
// Definite integrals by the fundamental theorem, only where it holds.
#include "core/expression.hpp"

namespace quorvane {

// F(b) − F(a) for the antiderivative F when F is fully evaluated, both
// bounds are real numbers and the integrand has no real pole in [a, b]
// (the poles must all be known); otherwise the unevaluated definite integral.
Expression definite_integrate(const Expression& e, const Symbol& x, const Expression& lower, const Expression& upper);

}  // namespace quorvane
