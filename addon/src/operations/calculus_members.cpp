/*
 * Adapts the engine's calculus operations to the signatures the JavaScript layer binds. Each
 * function passes its operands on unchanged and alters only what differs: a bounded order is
 * narrowed to 32 bits, a signed depth is reinterpreted as unsigned, or a fixed starting value is
 * supplied. No function here checks a range itself, because the limits are carried by the
 * parameter types Order, FactorialArgument and PoleOrder. Results, including empty optionals and
 * error results, go back to the caller as the engine gave them.
 */
#include "operations/calculus_members.hpp"

#include "calculus/derivatives/derivative.hpp"
#include "calculus/derivatives/educational/derivative_steps.hpp"
#include "calculus/derivatives/higher_order.hpp"
#include "calculus/factorial.hpp"
#include "calculus/integrals/definite.hpp"
#include "calculus/integrals/strategy.hpp"
#include "calculus/residues/residues.hpp"
#include "calculus/series/series.hpp"

namespace quorvane_node::calculus_members {
namespace engine = quorvane;
namespace {

// Narrows without a check, relying on Order being capped at kMaxDerivativeOrder. Raising that
// limit beyond 32 bits would make this cast drop high bits silently.
std::uint32_t order_of(Order order) { return static_cast<std::uint32_t>(order.value); }

}  // namespace

// The engine:: qualifier matters: several functions here share their name with the engine
// operation they call, and an unqualified call would also find the wrapper itself.
Expression derivative(const Expression& self, const Symbol& variable) { return engine::derivative(self, variable); }

Expression nth_derivative(const Expression& self, const Symbol& variable, Order order) {
  return engine::HigherOrderDerivatives::compute(self, variable, order_of(order));
}

// The cast keeps the bit pattern, so a depth of -1 arrives as 18446744073709551615 rather than as
// a small number, while 0 and positive depths are unchanged.
Expression integrate(const Expression& self, const Symbol& variable, std::int64_t depth) {
  return engine::integrate_with_strategy(self, variable, static_cast<std::uint64_t>(depth));
}

Expression definite_integrate(const Expression& self, const Symbol& variable, const Expression& lower,
                              const Expression& upper) {
  return engine::definite_integrate(self, variable, lower, upper);
}

// The MathResult is handed back whole, so a failure stays an error value here and is not
// unwrapped.
quorvane::MathResult<quorvane::StepByStepExplanation> derivative_with_steps(const Expression& self,
                                                                           const Symbol& variable, Order order) {
  return engine::derivative_with_steps(self, variable, order_of(order));
}

Expression limit(const Expression& self, const Symbol& variable, const Expression& point) {
  return engine::limit_at_point(self, variable, point);
}

Expression limit_at_infinity(const Expression& self, const Symbol& variable) {
  return engine::limit_at_infinity(self, variable);
}

Expression limit_at_negative_infinity(const Expression& self, const Symbol& variable) {
  return engine::limit_at_negative_infinity(self, variable);
}

// Unlike limit, this takes the side of approach from the caller and passes it through as given.
Expression limit_directed(const Expression& self, const Symbol& variable, const Expression& point,
                          const engine::LimitDirection& direction) {
  return engine::limit_directed(self, variable, point, direction);
}

Expression taylor_series(const Expression& self, const Symbol& variable, const Expression& point, Order order) {
  return engine::taylor_series(self, variable, point, order_of(order));
}

Expression maclaurin_series(const Expression& self, const Symbol& variable, Order order) {
  return engine::maclaurin_series(self, variable, order_of(order));
}

Expression laurent_series(const Expression& self, const Symbol& variable, const Expression& point, Order order) {
  return engine::laurent_series(self, variable, point, order_of(order));
}

std::vector<Expression> power_series_coefficients(const Expression& self, const Symbol& variable,
                                                  const Expression& point, Order order) {
  return engine::power_series_coefficients(self, variable, point, order_of(order));
}

Expression finite_sum(const Expression& self, const Symbol& variable, const Expression& start, const Expression& end) {
  return engine::finite_sum(self, variable, start, end);
}

Expression infinite_sum(const Expression& self, const Symbol& variable, const Expression& start) {
  return engine::infinite_sum(self, variable, start);
}

Expression finite_product(const Expression& self, const Symbol& variable, const Expression& start,
                          const Expression& end) {
  return engine::finite_product(self, variable, start, end);
}

Expression infinite_product(const Expression& self, const Symbol& variable, const Expression& start) {
  return engine::infinite_product(self, variable, start);
}

Expression residue(const Expression& self, const Symbol& variable, const Expression& point) {
  return engine::residue(self, variable, point);
}

std::vector<Expression> find_poles(const Expression& self, const Symbol& variable) {
  return engine::find_poles(self, variable);
}

// Takes no contour and no point: only the integrand and the variable reach the engine.
Expression contour_integral(const Expression& self, const Symbol& variable) {
  return engine::contour_integral(self, variable);
}

// The final 0 is the starting recursion depth. Scripts cannot set it, so each call from here
// begins with a fresh count.
Expression lhopital_rule(const Expression& numerator, const Expression& denominator, const Symbol& variable,
                         const Expression& point) {
  return engine::LimitMethods::lhopital_rule_recursive(numerator, denominator, variable, point, 0);
}

// The argument is at most 10000, so the cast to 32 bits loses nothing.
Expression factorial(FactorialArgument n) { return engine::exact_factorial(static_cast<std::uint32_t>(n.value)); }

// Each argument is bounded on its own and they are not compared here, so a pair such as n = 3, k =
// 5 is passed on for the engine to answer.
Expression binomial_coefficient(FactorialArgument n, FactorialArgument k) {
  return engine::exact_binomial(static_cast<std::uint32_t>(n.value), static_cast<std::uint32_t>(k.value));
}

Expression general_taylor_series(const Expression& e, const Symbol& variable, const Expression& point, Order order) {
  return engine::SeriesMethods::general_taylor_series(e, variable, point, order_of(order));
}

// The engine receives the plain text held by the keyword. An empty optional is an ordinary answer
// meaning no series is known, not a failure.
std::optional<Expression> known_series(const Keyword<KnownSeriesNames>& name, const Symbol& variable,
                                       const Expression& point, Order order) {
  return engine::SeriesMethods::known_series(name.text, variable, point, order_of(order));
}

// PoleOrder starts at 1, so the cast never sees zero or a negative number, which would otherwise
// wrap to a huge unsigned order.
Expression higher_order_pole_residue(const Expression& numerator, const Expression& denominator,
                                     const Symbol& variable, const Expression& pole, PoleOrder order) {
  return engine::ResidueMethods::higher_order_pole_residue(numerator, denominator, variable, pole,
                                                           static_cast<std::uint32_t>(order.value));
}

}  // namespace quorvane_node::calculus_members
