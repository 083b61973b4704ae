/*
 * Forwards integration requests to the engine and adapts arguments and results on the way. Signed
 * depths go through one cast helper, arguments the engine does not take are dropped, and a
 * strategy that finds nothing returns an empty optional. by_parts and substitution run the same
 * engine strategies as try_by_parts and try_substitution, but from depth 0 and with a miss
 * reported as an error. The closing functions read engine records or build numerical integrators.
 */
#include "operations/integration_members.hpp"

#include "calculus/integrals/by_parts.hpp"
#include "calculus/integrals/function_integrals.hpp"
#include "calculus/integrals/rational/quadratic.hpp"
#include "calculus/integrals/rational/substitute_variable.hpp"
#include "calculus/integrals/substitution.hpp"
#include "calculus/integrals/table.hpp"
#include "calculus/integrals/trigonometric.hpp"
#include "core/display.hpp"

namespace quorvane_node::integration_members {
namespace engine = quorvane;
namespace {

// The conversion is modulo 2^64: -1 becomes 18446744073709551615, while a depth of zero or more
// keeps its value.
std::uint64_t depth_of(std::int64_t depth) { return static_cast<std::uint64_t>(depth); }

}  // namespace

Expression integrate_with_strategy(const Expression& e, const Symbol& x, std::int64_t depth) {
  return engine::integrate_with_strategy(e, x, depth_of(depth));
}

std::optional<Expression> try_table_lookup(const Expression& e, const Symbol& x) {
  return engine::table::try_table_lookup(e, x);
}

std::optional<Expression> try_registry_integration(const Expression& e, const Symbol& x) {
  // The name and arguments below are read only from a function node, so the kind is tested first.
  if (!e.is_function()) return std::nullopt;
  Expression r = engine::FunctionIntegrals::integrate(e.function_name(), e.function_args(), x);
  // An answer that is itself a Calculus node is reported as no result. Only the root is tested, so
  // a Calculus node deeper inside the answer passes through.
  if (r.is(engine::ExprKind::Calculus)) return std::nullopt;
  return r;
}

std::optional<Expression> try_by_parts(const Expression& e, const Symbol& x, std::int64_t depth) {
  return engine::IntegrationByParts::integrate_with_context(e, x, depth_of(depth));
}

std::optional<Expression> try_substitution(const Expression& e, const Symbol& x, std::int64_t depth) {
  return engine::substitution::try_substitution(e, x, depth_of(depth));
}

std::optional<Expression> try_trigonometric_integration(const Expression& e, const Symbol& x) {
  return engine::trigonometric::try_trigonometric_integration(e, x);
}

// The first two arguments are accepted and ignored; only p, q and x reach the engine.
std::optional<Expression> integrate_simple_quadratic(const Expression&, const Expression&, const Expression& p,
                                                     const Expression& q, const Symbol& x) {
  return engine::quadratic::integrate_simple_quadratic(p, q, x);
}

// Here the numerator is used and only the second argument is ignored. n is passed on as it came,
// with no range check at this level.
std::optional<Expression> integrate_repeated_quadratic(const Expression& numerator, const Expression&,
                                                       const Expression& p, const Expression& q, std::int64_t n,
                                                       const Symbol& x) {
  return engine::quadratic::integrate_repeated_quadratic(numerator, p, q, n, x);
}

Expression substitute_variable(const Expression& e, const Symbol& x, const Expression& replacement) {
  // Simplifying comes after the replacement, so terms that the replacement makes foldable are seen
  // by simplify().
  return engine::helpers::substitute_variable(e, x, replacement).simplify();
}

bool is_just_variable(const Expression& e, const Symbol& x) { return e.is_symbol(x); }

std::optional<Expression> integrate_repeated(const Expression& e, const Symbol& x, std::int64_t count) {
  return engine::IntegrationByParts::integrate_repeated(e, x, count);
}

// The context is not consulted: the outcome is that of try_by_parts with the same e, x and depth.
std::optional<Expression> integrate_with_context(const Expression& e, const Symbol& x,
                                                 const engine::StrategyContext&, std::int64_t depth) {
  return engine::IntegrationByParts::integrate_with_context(e, x, depth_of(depth));
}

bool is_good_u_choice(const Expression& e, const Symbol& x) {
  return engine::IntegrationByParts::is_good_u_choice(e, x);
}

// The split into u and dv comes from the caller, whereas try_by_parts hands the engine the whole
// integrand.
std::optional<Expression> try_by_parts_with_context(const Expression& u, const Expression& dv, const Symbol& x,
                                                    std::int64_t depth) {
  return engine::IntegrationByParts::try_by_parts_with_context(u, dv, x, depth_of(depth));
}

engine::MathResult<Expression> by_parts(const Expression& e, const Symbol& x) {
  // This signature has no depth, so the search starts at 0. An empty result turns into a
  // not_implemented error that names the integrand.
  if (auto r = engine::IntegrationByParts::integrate_with_context(e, x, 0)) return *r;
  return engine::MathError::not_implemented("integration by parts for " + engine::display_text(e));
}

engine::MathResult<Expression> substitution(const Expression& e, const Symbol& x) {
  // Same pattern as by_parts: start at depth 0, and make a miss an error.
  if (auto r = engine::substitution::try_substitution(e, x, 0)) return *r;
  return engine::MathError::not_implemented("u-substitution for " + engine::display_text(e));
}

std::int64_t context_depth(const engine::StrategyContext& context) {
  return static_cast<std::int64_t>(context.depth());
}

bool context_is_active(const engine::StrategyContext& context, const engine::IntegrationStrategy& strategy) {
  return context.is_active(strategy);
}

// Returns a copy, so the caller's list does not depend on the lifetime of the explanation.
std::vector<std::string> explanation_steps(const engine::IntegrationExplanation& e) { return e.steps; }

std::string explanation_strategy(const engine::IntegrationExplanation& e) { return e.strategy_used; }

// create() may refuse the order; its QuadratureOrderError is passed on unchanged.
engine::Result<engine::GaussianQuadrature, engine::QuadratureOrderError> new_gaussian_quadrature(std::int64_t order) {
  return engine::GaussianQuadrature::create(order);
}

// Returns the object itself rather than a Result, so the caller has no error to check.
engine::RombergIntegration new_romberg_integration(std::int64_t value) { return engine::RombergIntegration{value}; }

}  // namespace quorvane_node::integration_members
