/*
 * Checks that solving an equation yields both the right result and a step list telling how it was
 * reached. Tables pair an equation with its expected result and the opening lines of its
 * explanation, a line being a step's title, a colon and its description. Results are compared
 * through their debug text, so the order of the roots counts as well as their values. Where a
 * general solver takes over, the tests call that solver themselves on the expanded equation and
 * append its steps to the expected ones. The last test turns to the shared solver instances, the
 * direct entry points and the short outline of steps.
 */
#include <gtest/gtest.h>

#include <thread>

#include "solving/smart_equation_solver.hpp"
#include "solving/solvers/fast_path_solvers.hpp"
#include "core/expression_data.hpp"
#include "simplify/expand/expand.hpp"
#include "solving/solvers/polynomial/educational.hpp"
#include "solving/solvers/polynomial/solver.hpp"
#include "support.hpp"

using namespace solver_test;

namespace {

// Stops at whichever is smaller, n or the number of steps. An explanation that is too short
// therefore yields a shorter list and fails the comparison, instead of being read past its end.
std::vector<std::string> first_titles(const StepByStepExplanation& e, std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < n && k < e.steps.size(); ++k) out.push_back(e.steps[k].title + ": " + e.steps[k].description);
  return out;
}

// A row is checked in two depths: its leading steps word for word, and the whole explanation only
// by length. For x^2 - 4 the first two lines are compared and the other six of the 8 are merely
// counted.
TEST(SmartEquationSolver, ClassifiesExplainsAndDispatches) {
  const struct {
    Expression equation;
    SolverResult result;
    // The length of this list decides how many actual steps are compared, so a row may name just
    // the analysis line and leave the rest to the total.
    std::vector<std::string> own_steps;
    // Compared with the total_steps field. Any change to the number of steps a solver emits has to
    // be carried over here, even if the named lines stay the same.
    std::size_t total;
  } cases[] = {
      {parse("x^2 - 4"), multiple({num(2), num(-2)}),
       {"Equation Analysis: Detected quadratic equation (highest degree: 2)",
        "Solver Selection: Using quadratic equation solver (quadratic formula)"}, 8},
      {Expression::relation(parse("x^2"), num(4), RelationType::Equal), multiple({num(2), num(-2)}),
       {"Equation Analysis: Detected quadratic equation (highest degree: 2)",
        "Solver Selection: Using quadratic equation solver (quadratic formula)"}, 8},
      {parse("2x + 3"), single(rat(-3, 2)),
       {"Equation Analysis: Detected linear equation (highest degree: 1)",
        "Solver Selection: Using linear equation solver (isolation method)"}, 7},
      {parse("x + y - 3"), single(parse("3 - y")),
       {"Equation Analysis: Detected system of equations (multiple variables)",
        "Solver Selection: Using system equation solver"}, 7},
      {parse("x^3 - 8"), solve_polynomial(parse("x^3 - 8"), x_var),
       {"Equation Analysis: Detected cubic equation (highest degree: 3)", "Solver Selection: Using polynomial solver"},
       11},
      // What no solver covers is not denied solutions.
      {parse("sin(x) - 1"), partial({}),
       {"Equation Analysis: Detected transcendental equation (contains trig/exp/log functions)",
        "Solver Selection: No specialized solver available for this equation type",
        "Status: This equation type is not yet fully implemented"}, 3},
      {parse("x^5 + 1"), partial({num(-1)}),
       {"Equation Analysis: Detected numerical equation (requires numerical methods - polynomial degree > 4 or "
        "mixed transcendental)",
        "Solver Selection: Using numerical solver (Newton-Raphson method with numerical differentiation)",
        "Numerical Method Required: This equation requires numerical methods to solve for x. Newton-Raphson method "
        "integration is available.",
        "Method Description: Newton-Raphson method with numerical differentiation provides robust convergence for "
        "smooth functions."}, 4},
      {Expression::relation(Expression::symbol("x"), num(2), RelationType::Less), partial({}),
       {"Equation Analysis: Detected constant equation (no variables)",
        "Solver Selection: No specialized solver available for this equation type",
        "Status: This equation type is not yet fully implemented"}, 3},
      // Products are multiplied out before the analysis, and parameters
      // beside the variable leave the degree to choose the solver.
      {parse("(x-1)*(x-2)"), multiple({num(2), num(1)}),
       {"Equation Analysis: Detected quadratic equation (highest degree: 2)"}, 8},
      {parse("x^2 - 2*a*x + a^2"), single(parse("a")),
       {"Equation Analysis: Detected system of equations (multiple variables)"}, 8},
      {parse("5"), none(), {"Equation Analysis: Detected constant equation (no variables)"}, 3},
  };
  for (const auto& c : cases) {
    // The variable is x in every row. For x + y - 3 the other name therefore stays as a parameter
    // and the expected root is 3 - y.
    auto solved = SmartEquationSolver().solve_with_equation(c.equation, x_var);
    // An assertion, not an expectation, because value() is read right after it. A failure here
    // ends the test, and the remaining rows are not run.
    ASSERT_TRUE(solved.ok());
    const auto& [result, explanation] = solved.value();
    EXPECT_RESULT(result, c.result);
    EXPECT_EQ(first_titles(explanation, c.own_steps.size()), c.own_steps);
    // The debug text is streamed so that a wrong count tells which row it belongs to.
    EXPECT_EQ(explanation.total_steps, c.total) << c.equation.fmt_debug();
    // One rule is recorded per step, so a step added without its rule shows up here.
    EXPECT_EQ(explanation.rules_used.size(), explanation.steps.size());
    // Holds for every row, also for those without a solution such as the constant 5: the final
    // expression is the zero side of the equation, not the root.
    EXPECT_EQ(explanation.final_expression, num(0));
  }
}

// The complete explanation of a product solved factor by factor. The tests compare it with the
// full step list, so a further step from a type's own solver would make them fail.
const std::vector<std::string> factored_steps{
    "Equation Analysis: Detected factored equation (a product or quotient of factors in the variable)",
    "Solver Selection: Solving each factor of the product on its own (a product is zero where one of its factors "
    "is)"};

// A product within the solvers' reach is multiplied out and solved as its
// type, with that solver's steps; one beyond (degree above 4 with its
// denominators, transcendental factors, or roots its type's solver finds
// only in part) is solved factor by factor.
TEST(SmartEquationSolver, ProductsAreSolvedFactorByFactorOnlyBeyondTheirTypesSolver) {
  // Degree 3 lies within the polynomial solver's reach, so this product serves as the counterpart
  // to the rows further down.
  const Expression cubic = parse("(x - 1)*(x - 2)*(x - 3)");
  auto solved = SmartEquationSolver().solve_with_equation(cubic, x_var);
  ASSERT_TRUE(solved.ok());
  std::vector<std::string> expected{"Equation Analysis: Detected cubic equation (highest degree: 3)",
                                    "Solver Selection: Using polynomial solver"};
  // Prepares the equation by simplifying and then expanding, so the solver gets the polynomial x^3
  // - 6x^2 + 11x - 6 and not the product. Its steps depend on that form.
  const auto polynomial = polynomial_solve_with_explanation(expand(cubic.simplify()), x_var);
  for (const std::string& step : step_texts(std::get<1>(polynomial))) expected.push_back(step);
  EXPECT_EQ(step_texts(std::get<1>(solved.value())), expected);
  EXPECT_RESULT(std::get<0>(solved.value()), multiple({num(1), num(2), num(3)}));

  // The rows go beyond for different reasons. The first has degree 3 + 3 = 6, and the second
  // counts 2 above and 3 below the line, which makes 5. The third has a sine factor with endlessly
  // many zeros, so its three listed roots are only a partial result. The last has degree 3, but a
  // double root at 1 and another only 10^-15 away, expected as an exact fraction.
  const struct {
    const char* text;
    SolverResult result;
  } beyond[] = {
      {"(x - 1)^3*(x - 2)^3", multiple({num(1), num(2)})},
      {"(x - 1)*(x - 2)/((x - 3)*(x - 4)*(x - 5))", multiple({num(1), num(2)})},
      {"sin(x)*(x - 1)*(x - 2)*(x - 3)", partial({num(1), num(2), num(3)})},
      {"(x - 1)^2*(x - 1000000000000001/1000000000000000)", multiple({num(1), parse("1000000000000001/1000000000000000")})},
  };
  for (const auto& c : beyond) {
    auto r = SmartEquationSolver().solve_with_equation(parse(c.text), x_var);
    ASSERT_TRUE(r.ok());
    EXPECT_RESULT(std::get<0>(r.value()), c.result);
    // The whole list is compared, not a prefix, which proves that no other solver's steps were
    // mixed in.
    EXPECT_EQ(step_texts(std::get<1>(r.value())), factored_steps) << c.text;
  }
}

// The steps tell the one path taken: the analysis names the type whose
// solver is selected and whose steps follow, or, for a product solved
// factor by factor, no type at all. Products, quotients and transcendental
// factors, within the solvers' reach and beyond.
TEST(SmartEquationSolver, StepsNameThePathTaken) {
  // The analysis line and the selection line are kept apart because cubic and quartic equations
  // share one solver line while their analysis differs.
  const std::string quadratic = "Equation Analysis: Detected quadratic equation (highest degree: 2)";
  const std::string cubic = "Equation Analysis: Detected cubic equation (highest degree: 3)";
  const std::string quartic = "Equation Analysis: Detected quartic equation (highest degree: 4)";
  const std::string quadratic_solver = "Solver Selection: Using quadratic equation solver (quadratic formula)";
  const std::string polynomial_solver = "Solver Selection: Using polynomial solver";
  const struct {
    const char* text;
    std::vector<std::string> own_steps;  // empty: solved factor by factor
    // The solver whose steps follow, given the expanded equation.
    SolverResultWithSteps (*solver)(const Expression&, const Symbol&);
  } cases[] = {
      {"(x - 1)*(x - 2)", {quadratic, quadratic_solver}, solve_quadratic_with_steps},
      {"x*(x + 0.5)", {quadratic, quadratic_solver}, solve_quadratic_with_steps},
      {"(x - 1)*(x - 2)*(x - 3)", {cubic, polynomial_solver}, polynomial_solve_with_explanation},
      {"(x - 1)^2*(x + 2)^2", {quartic, polynomial_solver}, polynomial_solve_with_explanation},
      {"(x - 1)*(x - 2)/(x - 3)", {}, nullptr},
      {"(x - 1)/(x - 3)", {}, nullptr},
      {"(x - 0.5)/(2*x - 1)", {}, nullptr},
      {"(x^2 - 0.25)*(x - 3)/(2*x - 1)", {}, nullptr},
      {"(x - 1)^5", {}, nullptr},
      {"(x - 1)*(x - 2)*(x - 3)*(x - 4)*(x - 5)", {}, nullptr},
      {"exp(x)*(x - 2)", {}, nullptr},
      {"sin(x)*(x - 1)*(x - 2)*(x - 3)", {}, nullptr},
  };
  for (const auto& c : cases) {
    const Expression e = parse(c.text);
    auto solved = SmartEquationSolver().solve_with_equation(e, x_var);
    ASSERT_TRUE(solved.ok());
    // An empty list is not an expectation of no steps: it stands for the two lines of the factor
    // by factor path.
    std::vector<std::string> expected = c.own_steps.empty() ? factored_steps : c.own_steps;
    // In the table the solver is null exactly where own_steps is empty, so those rows get nothing
    // appended.
    if (c.solver)
      for (const std::string& step : step_texts(std::get<1>(c.solver(expand(e.simplify()), x_var))))
        expected.push_back(step);
    EXPECT_EQ(step_texts(std::get<1>(solved.value())), expected) << c.text;
  }
}

// The two inputs are single symbols, told apart only by how they are spelled. The expected results
// differ in meaning: an empty partial result leaves open whether solutions exist, while no
// solution denies them.
TEST(SmartEquationSolver, OrdinaryAndPartialEquationsAreExplained) {
  // The educational ODE solver answers with its fixed two steps, and
  // finds nothing without denying a solution.
  auto ode = SmartEquationSolver().solve_with_equation(Expression::symbol("y'"), x_var);
  ASSERT_TRUE(ode.ok());
  EXPECT_RESULT(std::get<0>(ode.value()), partial({}));
  EXPECT_EQ(std::get<1>(ode.value()).steps.back().title, "Status");

  // One variable name: the PDE front end finds no PDE and says so.
  auto pde = SmartEquationSolver().solve_with_equation(Expression::symbol("u_partial_x"), x_var);
  ASSERT_TRUE(pde.ok());
  EXPECT_RESULT(std::get<0>(pde.value()), none());
  EXPECT_EQ(std::get<1>(pde.value()).steps.back().title, "Equation Analysis");
}

// With no variable given, one is chosen from the names in the equation. In 2b + a the name b is
// written first, yet a is solved for, so the text order does not decide. A plain number offers no
// name and gives no solution with an empty step list, whereas solving 5 for a given x explains
// itself in three steps.
TEST(SmartEquationSolver, SolveWithoutVariableTakesTheFirstName) {
  auto none_found = SmartEquationSolver().solve(num(5));
  ASSERT_TRUE(none_found.ok());
  EXPECT_RESULT(std::get<0>(none_found.value()), none());
  EXPECT_TRUE(std::get<1>(none_found.value()).steps.empty());
  auto solved = SmartEquationSolver().solve(parse("2b + a"));
  ASSERT_TRUE(solved.ok());
  EXPECT_RESULT(std::get<0>(solved.value()), single(parse("-2b")));
}

TEST(FastPathSolvers, SharedInstancesAndOutline) {
  // First uses racing on several threads all see the one instance.
  std::vector<const LinearSolver*> seen(8);
  std::vector<std::thread> threads;
  // The vector has its full size before the threads start and each thread writes only its own
  // slot, so the writes need no lock. The index is captured by value because the loop goes on
  // changing it.
  for (std::size_t t = 0; t < seen.size(); ++t) threads.emplace_back([&seen, t] { seen[t] = &*LINEAR_SOLVER; });
  for (std::thread& t : threads) t.join();
  // The slots may be read only now, after every thread has been joined.
  for (const LinearSolver* s : seen) EXPECT_EQ(s, &*LINEAR_SOLVER);
  EXPECT_FALSE(LINEAR_SOLVER->standard_mode());
  EXPECT_FALSE(MATRIX_SOLVER->standard_mode());
  EXPECT_RESULT(solve_linear(parse("2x - 4"), x_var), single(num(2)));
  EXPECT_RESULT(solve(parse("x^2 - 4"), x_var).value(), multiple({num(2), num(-2)}));
  // The outline prints the equation in its stored operand order and with numbers in debug form, so
  // x + 1 appears as Integer(1) + x.
  EXPECT_EQ(step_texts(explain_solving_steps(parse("x + 1"), x_var)),
            (std::vector<std::string>{"Equation: Given: Integer(1) + x = 0", "Variable: Solve for: x",
                                      "Method: Applying appropriate solving algorithm"}));
}

}  // namespace
