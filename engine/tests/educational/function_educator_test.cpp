/*
 * Checks the step-by-step texts that an educator's generators produce for mathematical functions.
 * One test pins the set of registered names; the other runs a table of cases through
 * generate_steps and compares one chosen step of each returned list. The tests share no state,
 * since each builds its own educator and looks generators up in it by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/expression.hpp"
#include "functions/education/function_educator.hpp"

namespace quorvane {
namespace {

// An unregistered name makes at() throw instead of yielding a null to dereference. The result
// refers to an object held by the educator, so the educator has to outlive it.
const StepGenerator& generator(const FunctionEducator& educator, const std::string& name) {
  return *educator.step_generators.at(name);
}

TEST(FunctionEducator, HoldsTheTwentyTwoGenerators) {
  const FunctionEducator educator;
  // This count and the 22 distinct names below fix the set together: a missing name fails the
  // loop, an extra one fails here.
  EXPECT_EQ(educator.step_generators.size(), 22u);
  for (const char* name : {"sin", "cos", "tan", "csc", "sec", "cot", "arcsin", "arccos", "arctan", "exp", "ln",
                           "log", "log10", "sqrt", "cbrt", "legendre_p", "chebyshev_t", "hermite_h", "laguerre_l",
                           "factorial", "gcd", "lcm"}) {
    EXPECT_TRUE(educator.step_generators.contains(name)) << name;
  }
  EXPECT_EQ(generator(educator, "gcd").get_mathematical_context(),
            "Greatest common divisor: largest integer dividing both numbers");
}

TEST(FunctionEducator, StepTextsPerFamily) {
  const FunctionEducator educator;
  const Expression x = Expression::symbol("x");
  const Expression y = Expression::symbol("y");
  struct Case {
    std::string generator;
    std::string function_name;  // passed but never read
    std::vector<Expression> args;
    std::size_t step_count;
    std::size_t index;
    std::string title;
    std::string description;
  };
  // The sin row that passes "cos" still expects \sin(x). With no arguments the parentheses stay
  // empty, and two arguments are joined by a comma.
  const std::vector<Case> cases = {
      {"sin", "sin", {x}, 7, 4, "Input Analysis", "Evaluating \\sin(x)"},
      {"sin", "sin", {x}, 7, 5, "Special Values", "Checking 7 known special values"},
      {"sin", "cos", {x}, 7, 6, "Result", "\\sin(x) = computed result"},
      {"cos", "cos", {}, 7, 4, "Input Analysis", "Evaluating \\cos()"},
      {"ln", "ln", {x, Expression::integer(2)}, 7, 4, "Input Analysis", "Evaluating \\ln at x, Integer(2)"},
      {"arccos", "arccos", {y}, 7, 5, "Computation", "Finding angle whose cos gives y"},
      {"hermite_h", "hermite_h", {x}, 8, 0, "Polynomial Family", "Hermite polynomials"},
      {"hermite_h", "hermite_h", {x}, 8, 5, "Base Cases", "3 base cases known"},
      {"laguerre_l", "laguerre_l", {x}, 8, 3, "Notation", "L_n(x)"},
      {"factorial", "factorial", {Expression::integer(5)}, 7, 5, "Known Values", "6 special values available"},
      {"lcm", "lcm", {x, y}, 7, 6, "Result", "\\text{lcm}(x, y) = computed result"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.generator + " " + c.title);
    const std::vector<Step> steps = generator(educator, c.generator).generate_steps(c.function_name, c.args);
    // A short list has to end the test here, because the indexing below is unchecked.
    ASSERT_EQ(steps.size(), c.step_count);
    EXPECT_EQ(steps[c.index].title, c.title);
    EXPECT_EQ(steps[c.index].description, c.description);
    EXPECT_EQ(steps[c.index], Step(c.title, c.description));  // rule Custom, Integer 0, no LaTeX
  }
}

}  // namespace
}  // namespace quorvane
