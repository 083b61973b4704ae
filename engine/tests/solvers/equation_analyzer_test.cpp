/*
 * Pins how an equation is sorted into a solver type for one chosen variable, and how the tree
 * walks of the same class count functions, degrees and names. The tests call static functions on
 * trees that come from the parser or are built by hand, so no state passes from one check to the
 * next. Derivative names, matrix symbols and powers with huge exponents are built by hand to fix
 * their exact shape.
 */
#include <gtest/gtest.h>

#include "solving/equation_analyzer.hpp"
#include "core/expression_data.hpp"
#include "support.hpp"

using namespace solver_test;

namespace {

// The variable matters as much as the equation: x − 1 is Constant when asked about y, and x + y −
// 3 is System when asked about x. Mixed rows pin which type wins: a partial derivative beside y'
// gives PDE, and y' beside a matrix gives ODE. The exponents 4294967298 and −4294967294 both leave
// 2 modulo 2^32, so cutting them to 32 bits would make those rows look quadratic.
TEST(EquationAnalyzer, Classifies) {
  const Symbol y_var("y");
  const Expression matrix_a = Expression::symbol(Symbol::matrix("A"));
  const struct {
    Expression equation;
    Symbol variable;
    EquationType expected;
  } cases[] = {
      {parse("x^2 - 4"), x_var, EquationType::Quadratic},
      {parse("2x + 3"), x_var, EquationType::Linear},
      {parse("x^3 - 8"), x_var, EquationType::Cubic},
      {parse("x^4 - 16"), x_var, EquationType::Quartic},
      {parse("x^5 + 1"), x_var, EquationType::Numerical},
      {parse("x + y - 3"), x_var, EquationType::System},
      {parse("x^2 + y"), x_var, EquationType::System},
      {parse("5"), x_var, EquationType::Constant},
      {parse("y - 3"), x_var, EquationType::Constant},
      {parse("x - 1"), y_var, EquationType::Constant},
      {parse("sin(x) - 1/2"), x_var, EquationType::Transcendental},
      {parse("sin(x) + cos(x)"), x_var, EquationType::Numerical},
      {parse("x + sin(x)"), x_var, EquationType::Numerical},
      {parse("sin(x)^2"), x_var, EquationType::Transcendental},
      {parse("exp(x) - 2"), x_var, EquationType::Transcendental},
      {parse("sinh(x) - 2"), x_var, EquationType::Constant},
      {Expression::symbol("y'"), x_var, EquationType::ODE},
      {Expression::symbol("y_prime"), x_var, EquationType::ODE},
      {Expression::function("diff", {Expression::symbol("y"), Expression::symbol("x")}), x_var, EquationType::ODE},
      {Expression::symbol("u_partial_x"), x_var, EquationType::PDE},
      {Expression::add({Expression::symbol("∂u"), Expression::symbol("y'")}), x_var, EquationType::PDE},
      {Expression::function("pdiff", {Expression::symbol("u"), Expression::symbol("x")}), x_var, EquationType::PDE},
      {Expression::mul({matrix_a, Expression::symbol(Symbol::matrix("X"))}), x_var, EquationType::Matrix},
      {Expression::add({matrix_a, Expression::symbol("y'")}), x_var, EquationType::ODE},
      {parse("x^(-1) - 2"), x_var, EquationType::Numerical},
      {parse("x^(1/2) - 2"), x_var, EquationType::Linear},
      {Expression::relation(Expression::symbol("x"), num(2), RelationType::Equal), x_var, EquationType::Constant},
      // Exponents beyond 32 bits count as the largest degree, never wrapped.
      {Expression::add({Expression::raw_pow(Expression::symbol("x"), num(4294967298)), num(-1)}), x_var,
       EquationType::Numerical},
      {Expression::add({Expression::raw_pow(Expression::symbol("x"), num(-4294967294)), num(-1)}), x_var,
       EquationType::Numerical},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EquationAnalyzer::analyze(c.equation, c.variable), c.expected) << c.equation.fmt_debug();
}

TEST(EquationAnalyzer, Walks) {
  // Nested calls count one by one: sin, cos and ln make three, and the square adds nothing.
  EXPECT_EQ(EquationAnalyzer::count_transcendental_functions(parse("sin(cos(x)) + ln(x)^2")), 3u);
  EXPECT_EQ(EquationAnalyzer::find_highest_degree(parse("x*y + x^3"), x_var), 3u);
  // The power is not multiplied out, so an x inside a squared sum counts for no degree.
  EXPECT_EQ(EquationAnalyzer::find_highest_degree(parse("(x + 1)^2"), x_var), 0u);
  std::set<std::string> names;
  // Names are added to the caller's set, from function arguments and exponents too; the function
  // name sin is not among them.
  EquationAnalyzer::collect_variables(parse("b*sin(a) + c^w"), names);
  EXPECT_EQ(names, (std::set<std::string>{"a", "b", "c", "w"}));
}

}  // namespace
