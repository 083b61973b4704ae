#pragma once
// How the solvers read their input: an equation lhs = rhs means
// lhs − rhs = 0, any other expression e means e = 0, and the other
// relations (<, ≠, ...) are not equations: the solvers find nothing for
// them, which they report as Partial with no solution rather than deny.
#include <optional>
#include <string>
#include <vector>

#include "core/expression.hpp"
#include "solving/solvers/solver_result.hpp"
#include "educational/step.hpp"

namespace quorvane::inline solving {

// The expression whose zero is sought; nothing for a relation other than
// equality.
std::optional<Expression> equation_as_zero(const Expression& equation);

bool contains_variable(const Expression& e, const Symbol& variable);

// Partial with nothing found (an inequality is not denied solutions),
// explained by the one step that says the relation is not an equation.
SolverResultWithSteps not_an_equation(const Expression& relation);

// The closing step when the equation is not of the solver's degree:
// `kind` is "Linear" or "Quadratic".
Step wrong_degree_step(std::string_view kind, const Symbol& variable);

}  // namespace quorvane::solving
