/*
 * Dispatches on the shape of a call's single argument: the variable itself, another symbol, or a
 * number times the variable. The first and last are answered from the registry's antiderivative
 * rule, the middle one without a lookup, since the call is then constant in the variable. The
 * linear case integrates the plain call, rewrites its variable and divides by the coefficient.
 * Whatever has no matching shape or no rule comes back as an unevaluated integral, so callers must
 * test the result for one.
 */
#include "calculus/integrals/function_integrals.hpp"

#include <optional>
#include <variant>
#include <vector>

#include "calculus/integrals/integral_support.hpp"
#include "calculus/named_call.hpp"
#include "core/deep_walk.hpp"
#include "core/zero_one.hpp"
#include "functions/properties/function_properties.hpp"
#include "functions/registry/universal_registry.hpp"

namespace quorvane::inline calculus {
namespace {

using integrals::product;
using integrals::unevaluated;

// Null when the function has no rule. The elementary and special records hold an optional rule; a
// polynomial record has one in every case. The pointer refers into props and is not a copy.
const AntiderivativeRule* rule_of(const FunctionProperties& props) {
  if (const auto* r = props.elementary()) return r->antiderivative_rule ? &*r->antiderivative_rule : nullptr;
  if (const auto* r = props.special()) return r->antiderivative_rule ? &*r->antiderivative_rule : nullptr;
  if (const auto* r = props.polynomial()) return &r->antiderivative_rule;
  return nullptr;
}

Expression unevaluated_call(std::string_view name, std::vector<Expression> args, const Symbol& x) {
  return unevaluated(Expression::function(name, std::move(args)), x);
}

// Sums, products and powers are rebuilt through the simplifying builders, function calls as plain
// nodes. With a = 3, x^2 is read as the power of 3·x to 2.
Expression substitute_walk(const Expression& e, const Expression& a, const Symbol& x) {
  std::vector<Expression> parts;
  switch (e.kind()) {
    case ExprKind::Symbol: return e.is_symbol(x) ? product({a, e}) : e;
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& o : e.operands()) parts.push_back(substitute_walk(o, a, x));
      return e.is_add() ? integrals::sum(std::move(parts)) : product(std::move(parts));
    case ExprKind::Pow: return integrals::power(substitute_walk(e.base(), a, x), substitute_walk(e.exponent(), a, x));
    case ExprKind::Function:
      for (const Expression& o : e.function_args()) parts.push_back(substitute_walk(o, a, x));
      return Expression::function(e.function_name(), std::move(parts));
    default: return e;
  }
}

}  // namespace

Expression FunctionIntegrals::integrate(std::string_view name, std::span<const Expression> args, const Symbol& x) {
  std::vector<Expression> owned(args.begin(), args.end());
  if (args.size() != 1) return unevaluated_call(name, std::move(owned), x);
  const Expression& u = args[0];
  if (u.is_symbol(x)) return integrate_simple_function(name, x);
  // A different symbol is constant in x, so f(y) integrates to f(y)·x with no rule needed.
  if (u.is_symbol()) return product({Expression::function(name, {u}), Expression::symbol(x)});
  const FunctionProperties* props = UNIVERSAL_REGISTRY->find(name);
  // Only a product of exactly two operands with the number first matches. Zero is refused here
  // because the substitution divides by the coefficient.
  if (props && rule_of(*props) && u.is_mul() && u.operands().size() == 2 && u.operands()[0].is_number() &&
      u.operands()[1].is_symbol(x) && !is_zero(u.operands()[0])) {
    return integrate_linear_substitution(name, u.operands()[0], x);
  }
  return unevaluated_call(name, std::move(owned), x);
}

Expression FunctionIntegrals::integrate_simple_function(std::string_view name, const Symbol& x) {
  const Expression var = Expression::symbol(x);
  const FunctionProperties* props = UNIVERSAL_REGISTRY->find(name);
  const AntiderivativeRule* rule = props ? rule_of(*props) : nullptr;
  if (rule) {
    // A Simple rule gives coefficient·F(x); a Custom rule builds the whole antiderivative itself
    // from the variable.
    if (const auto* simple = std::get_if<antiderivative_kind::Simple>(&rule->rule_type))
      return product({simple->coefficient, named_call(simple->antiderivative_fn, {var})});
    if (const auto* custom = std::get_if<antiderivative_kind::Custom>(&rule->rule_type)) return (*custom->builder)(x);
  }
  return unevaluated_call(name, {var}, x);
}

// If f(x) integrates to F(x), then f(3·x) gives 3^(-1)·F(3·x).
Expression FunctionIntegrals::integrate_linear_substitution(std::string_view name, const Expression& a,
                                                            const Symbol& x) {
  Expression f = integrate_simple_function(name, x);
  // This test comes before the substitution, so a failed lookup yields the integral of the
  // original call f(a·x), with the product kept raw, rather than a scaled integral of f(x).
  if (integrals::is_unevaluated(f) || is_zero(a))
    return unevaluated_call(name, {Expression::raw_mul({a, Expression::symbol(x)})}, x);
  Expression g = substitute_variable_with_coefficient(f, a, x);
  return product({integrals::power(a, Expression::integer(-1)), std::move(g)});
}

Expression FunctionIntegrals::substitute_variable_with_coefficient(const Expression& e, const Expression& a,
                                                                   const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return substitute_walk(e, a, x); });
}

}  // namespace quorvane::calculus
