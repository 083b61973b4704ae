/*
 * Offers single integration strategies as entries that can be called on their own, next to the
 * general integrate_with_strategy. An empty optional means that the strategy gave no answer, so a
 * caller can go on to another one. by_parts and substitution instead return a MathResult, whose
 * error says what could not be integrated. Small readers for strategy and explanation records and
 * two factories for numerical integrators complete the set.
 */
#pragma once
// The integration entry points as scripts reach them: depths arrive as
// signed 64-bit numbers and keep their bits, so a negative depth is above
// every limit; absent strategy results become null.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculus/integrals/educational.hpp"
#include "calculus/integrals/numerical.hpp"
#include "calculus/integrals/strategy.hpp"
#include "core/expression.hpp"
#include "core/math_error.hpp"

namespace quorvane_node::integration_members {

using quorvane::Expression;
using quorvane::Symbol;

// Free functions.
Expression integrate_with_strategy(const Expression& e, const Symbol& x, std::int64_t depth);
std::optional<Expression> try_table_lookup(const Expression& e, const Symbol& x);
// Empty in two cases: e is not a function node, or the answer found is itself a Calculus node.
std::optional<Expression> try_registry_integration(const Expression& e, const Symbol& x);
std::optional<Expression> try_by_parts(const Expression& e, const Symbol& x, std::int64_t depth);
std::optional<Expression> try_substitution(const Expression& e, const Symbol& x, std::int64_t depth);
std::optional<Expression> try_trigonometric_integration(const Expression& e, const Symbol& x);

// The rational-function functions whose arguments differ from the
// engine's: unused leading arguments, a simplified substitution, the
// variable test.
std::optional<Expression> integrate_simple_quadratic(const Expression& unused_a, const Expression& unused_b,
                                                     const Expression& p, const Expression& q, const Symbol& x);
// Unlike integrate_simple_quadratic, this one uses its first argument; only the second has no
// effect.
std::optional<Expression> integrate_repeated_quadratic(const Expression& numerator, const Expression& unused,
                                                       const Expression& p, const Expression& q, std::int64_t n,
                                                       const Symbol& x);
// The result is simplified, so its shape can differ from that of the engine's own substitution.
Expression substitute_variable(const Expression& e, const Symbol& x, const Expression& replacement);
// True for the symbol x itself, not for a larger expression such as 2x or x + 1.
bool is_just_variable(const Expression& e, const Symbol& x);

// IntegrationByParts and IntegrationMethods.
std::optional<Expression> integrate_repeated(const Expression& e, const Symbol& x, std::int64_t count);
// The context has no effect on the result; a caller that is already nested must say so through
// depth.
std::optional<Expression> integrate_with_context(const Expression& e, const Symbol& x,
                                                 const quorvane::StrategyContext& context, std::int64_t depth);
bool is_good_u_choice(const Expression& e, const Symbol& x);
// Takes u and dv already separated, in that order; use try_by_parts for an integrand that is still
// whole.
std::optional<Expression> try_by_parts_with_context(const Expression& u, const Expression& dv, const Symbol& x,
                                                    std::int64_t depth);
// Equivalent to try_by_parts at depth 0, except that a miss is a not_implemented error carrying
// the text of e.
quorvane::MathResult<Expression> by_parts(const Expression& e, const Symbol& x);
quorvane::MathResult<Expression> substitution(const Expression& e, const Symbol& x);

// Records.
std::int64_t context_depth(const quorvane::StrategyContext& context);
bool context_is_active(const quorvane::StrategyContext& context, const quorvane::IntegrationStrategy& strategy);
std::vector<std::string> explanation_steps(const quorvane::IntegrationExplanation& e);
std::string explanation_strategy(const quorvane::IntegrationExplanation& e);
// Can fail, so the Result has to be tested before the quadrature is used.
quorvane::Result<quorvane::GaussianQuadrature, quorvane::QuadratureOrderError> new_gaussian_quadrature(
    std::int64_t order);
quorvane::RombergIntegration new_romberg_integration(std::int64_t value);

}  // namespace quorvane_node::integration_members
