#pragma once
// The rational-function test of the Risch-style integrator: an expression
// without the elementary transcendental functions it integrates.
#include "core/expression.hpp"

namespace quorvane::inline calculus::risch::hermite {

// Numbers, symbols and constants; sums, products and Integer powers of
// rational functions; calls of any function except ln, exp, log and the
// trigonometric, hyperbolic and inverse trigonometric ones listed in the
// definition (whose arguments are not examined). Other nodes are not.
bool is_rational_function(const Expression& e);

}  // namespace quorvane::calculus::risch::hermite
