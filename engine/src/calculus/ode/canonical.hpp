#pragma once
// The canonical constructors as the ODE solvers use them: short sums and
// products written inline, −1·e, e⁻¹ and the raw exp(e) of an integrating
// factor or a solution mode.
#include <initializer_list>
#include <span>

#include "calculus/named_call.hpp"
#include "core/expression.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus::ode {

inline Expression sum(std::initializer_list<Expression> terms) {
  return simplify_addition(std::span<const Expression>(terms.begin(), terms.size()));
}
inline Expression product(std::initializer_list<Expression> factors) {
  return simplify_multiplication(std::span<const Expression>(factors.begin(), factors.size()));
}
inline Expression negated(const Expression& e) { return product({Expression::integer(-1), e}); }
inline Expression reciprocal(const Expression& e) { return simplify_power(e, Expression::integer(-1)); }
inline Expression raw_exp(Expression argument) { return named_call("exp", {std::move(argument)}); }
// e holds the variable somewhere (same name and symbol type).
inline bool holds(const Expression& e, const Symbol& variable) { return e.count_variable_occurrences(variable) != 0; }

}  // namespace quorvane::calculus::ode
