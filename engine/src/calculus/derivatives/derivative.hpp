#pragma once
// Symbolic differentiation: the derivative of an expression with respect to
// one variable, exact and canonical, with unevaluated Derivative nodes for
// what has no rule.
#include <cstdint>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane {

// d/dx of e. A symbol is the variable only when its name and type both
// match. Every distinct subtree is differentiated once per call; results go
// through the canonical constructors. Trees deeper than the engine's depth
// bound give the unevaluated Derivative(e, x, 1).
Expression derivative(const Expression& e, const Symbol& variable);

// The power rule for variable^n with an integer n: 0, 1 or n·x^(n−1), the
// exponent n − 1 exact also for n = −2^63.
struct PowerRule {
  static Expression simple_power_rule(std::int64_t n, const Symbol& variable);
};

// The chain-rule lookup: f'(u) from the function registry (without the
// factor u'), or the unevaluated Derivative(f(u), x, 1) for a name without
// a derivative rule.
struct FunctionDerivatives {
  static Expression get(std::string_view name, const Expression& argument, const Symbol& variable);
};

}  // namespace quorvane
