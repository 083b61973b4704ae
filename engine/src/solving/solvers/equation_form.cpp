/*
 * Brings a solver's input to the form whose zero is sought, and builds the replies for input a
 * solver turns down. Those replies are Partial with an empty root list, leaving open whether roots
 * exist, and carry one explaining step. The degree check reads the tree unexpanded, so a solver
 * can decline before costly work.
 */
#include "solving/solvers/equation_form.hpp"

#include <cctype>

#include "core/display.hpp"
#include "core/expression_data.hpp"
#include "polynomials/degree_cache.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline solving {

std::optional<Expression> equation_as_zero(const Expression& equation) {
  if (!equation.is(ExprKind::Relation)) return equation;
  const RelationData& r = equation.relation_data();
  if (r.relation_type != RelationType::Equal) return std::nullopt;
  // The right side is folded in as −1 times itself, so x = 4 becomes the canonical sum of x and
  // −4.
  const Expression negated_right = simplify_multiplication(std::vector<Expression>{Expression::integer(-1), r.right});
  return simplify_addition(std::vector<Expression>{r.left, negated_right});
}

bool contains_variable(const Expression& e, const Symbol& variable) {
  // A number, the usual coefficient and root, holds no symbol to count.
  if (e.is_number()) return false;
  return e.count_variable_occurrences(variable) > 0;
}

SolverResultWithSteps not_an_equation(const Expression& relation) {
  Step step("Not an Equation", display_text(relation) + " is not an equation; only equations are solved");
  return {SolverResult::partial({}), StepByStepExplanation::from_steps({std::move(step)})};
}

Step wrong_degree_step(std::string_view kind, const Symbol& variable) {
  std::string lower(kind);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Step("Not " + std::string(kind), "The equation is not " + lower + " in " + std::string(variable.name()));
}

bool beyond_read_degree(const Expression& zero_form, const Symbol& variable) {
  const OptionalDegree d = degree(zero_form, variable);
  // An expression without a readable degree gives false, and so does a degree of exactly 1000.
  return d && *d > kMaxReadDegree;
}

SolverResultWithSteps wrong_degree(std::string_view kind, const Symbol& variable) {
  return {SolverResult::partial({}), StepByStepExplanation::from_steps({wrong_degree_step(kind, variable)})};
}

}  // namespace quorvane::solving
