#pragma once
// How the solvers read their input: an equation lhs = rhs means
// lhs − rhs = 0, any other expression e means e = 0, and the other
// relations (<, ≠, ...) are not equations: the solvers find nothing for
// them, which they report as Partial with no solution rather than deny.
#include <cstdint>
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

// The degree in the variable, read from the tree as it stands, past which
// the linear and quadratic solvers look no further: whether the terms of
// such an equation cancel down to their degree shows only once it is
// multiplied out, at a cost that grows with the degree. Its roots are
// beyond them, which they say by finding none.
inline constexpr std::int64_t kMaxReadDegree = 1000;

// Whether zero_form is a polynomial in the variable of a degree, as it
// stands, above kMaxReadDegree.
bool beyond_read_degree(const Expression& zero_form, const Symbol& variable);

// The Partial with nothing found of such an equation, explained by the
// step that says it is not of the solver's degree.
SolverResultWithSteps wrong_degree(std::string_view kind, const Symbol& variable);

}  // namespace quorvane::solving
