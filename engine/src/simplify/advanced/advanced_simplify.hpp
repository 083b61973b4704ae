#pragma once
// Targeted simplifications that hand selected families of function calls to
// the per-function strategies of the process-wide registry.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// factorial(n) calls, through sums, products, powers and other calls.
Expression simplify_factorial(const Expression& e);
// ln and log calls, through sums and products.
Expression simplify_logarithms(const Expression& e);
// The trigonometric, inverse and hyperbolic calls, through sums and products.
Expression simplify_trigonometric(const Expression& e);
// abs, exp, gamma and sqrt, at the top level only.
Expression simplify_special_functions(const Expression& e);
// The four above in turn: factorial, logarithms, trigonometric, special.
Expression advanced_simplify(const Expression& e);

}  // namespace quorvane::simplify
