#pragma once
// Integrals of calls of registered functions, from the antiderivative rule
// that the function registry holds for the name: f(x), f(y) for another
// symbol y, and f(a·x) for a number a by the linear substitution.
#include <span>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

struct FunctionIntegrals {
  // The antiderivative, or the unevaluated integral of the call.
  static Expression integrate(std::string_view name, std::span<const Expression> args, const Symbol& x);
  static Expression integrate_simple_function(std::string_view name, const Symbol& x);
  static Expression integrate_linear_substitution(std::string_view name, const Expression& a, const Symbol& x);
  // e with every x replaced by a·x.
  static Expression substitute_variable_with_coefficient(const Expression& e, const Expression& a, const Symbol& x);
};

}  // namespace quorvane::calculus
