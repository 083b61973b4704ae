// Classification of first-order equations, exactness and integrating
// factors, and the detectors and records with fixed answers.
#include "calculus/integrals/strategy.hpp"
#include "calculus/ode/classifier.hpp"
#include "ode/support.hpp"

namespace ode_test {
namespace {

// The dependent variable goes first here, while the second-order classifier and the exactness
// functions below are passed x_var first.
ODEType classify(const char* f) { return ODEClassifier::classify_first_order(canon(f), y_var, x_var); }

// Several right-hand sides fit more than one kind, and the table fixes which name wins: x·y is
// linear too but counts as Separable, and so does y + y², which has the Bernoulli form. x + y² is
// Unknown because its term x is free of y, which the Bernoulli form P(x)·y + Q(x)·yⁿ does not
// allow.
TEST(OdeClassifier, NamesTheKindOfFirstOrderEquations) {
  struct Case {
    const char* f;
    ODEType type;
  };
  const Case cases[] = {
      {"x*y", ODEType::Separable},          {"y", ODEType::Separable},
      {"x", ODEType::Separable},            {"sin(x)*y^2", ODEType::Separable},
      {"y + y^2", ODEType::Separable},      {"x + y", ODEType::LinearFirstOrder},
      {"x*(x + y)", ODEType::LinearFirstOrder}, {"x*y + y^2", ODEType::Bernoulli},
      {"y + x*y^2", ODEType::Bernoulli},    {"x*y + x*y^3", ODEType::Bernoulli},
      {"x + y^2", ODEType::Unknown},        {"y*(x + y)", ODEType::Bernoulli},
      // Read through its split factors and its multiplied-out sum.
      {"(y^2 - 1)/(y*(x + 2))", ODEType::Separable}, {"exp(x + y)", ODEType::Separable},
      {"x*(x - y)", ODEType::LinearFirstOrder},
      {"sin(x*y)", ODEType::Unknown},       {"x*sin(x*y)", ODEType::Unknown},
      {"sin(x*y)*cos(x*y)", ODEType::Unknown}, {"sin(x + y)", ODEType::Unknown},
      {"x*(x + y^2)", ODEType::Unknown},
  };
  // Names are compared instead of enum values so that a failure prints readable kinds.
  for (const Case& c : cases) EXPECT_EQ(ode_type_name(classify(c.f)), ode_type_name(c.type)) << c.f;
  EXPECT_EQ(ODEClassifier::classify_second_order(canon("x"), canon("y"), x_var, y_var), ODEType::ConstantCoefficients);
}

TEST(OdeClassifier, LinearTermsAndPowersOfY) {
  // The argument is a single term: it must hold y as a plain factor, so x alone fails, and so does
  // y·sin(y), where y also stands inside the sine.
  EXPECT_TRUE(ODEClassifier::is_linear_in_y(canon("3*x*y"), y_var));
  EXPECT_FALSE(ODEClassifier::is_linear_in_y(canon("x"), y_var));
  EXPECT_FALSE(ODEClassifier::is_linear_in_y(canon("y*sin(y)"), y_var));
  const Expression y = Expression::symbol(y_var);
  // raw_pow keeps y^1 as a power node for the detector to see. Exponent 1 is no power, and 1 +
  // 1e-12 counts as 1, so the comparison has a tolerance.
  EXPECT_FALSE(ODEClassifier::has_y_power(Expression::raw_pow(y, num(1)), y_var));
  EXPECT_FALSE(ODEClassifier::has_y_power(Expression::raw_pow(y, Expression::floating(1.0 + 1e-12)), y_var));
  // An exponent that is not a number counts as a power, and nested products are searched; (y + 1)²
  // does not count, its base being a sum and not y.
  EXPECT_TRUE(ODEClassifier::has_y_power(Expression::raw_pow(y, parse("z")), y_var));
  EXPECT_TRUE(ODEClassifier::has_y_power(Expression::raw_mul({parse("x"), Expression::raw_mul({canon("y^2")})}), y_var));
  EXPECT_FALSE(ODEClassifier::has_y_power(canon("(y + 1)^2"), y_var));
}

TEST(OdeClassifier, DeepTreesAreWalkedWithoutRecursion) {
  Expression deep = canon("y^2");
  // Each round nests one more product, 10000 levels in all, with y² at the bottom; a walk that
  // recursed would need a stack frame for each level.
  for (int k = 0; k < 10000; ++k) deep = Expression::raw_mul({parse("x"), deep});
  EXPECT_TRUE(ODEClassifier::has_y_power(deep, y_var));
  EXPECT_EQ(ODEClassifier::classify_first_order(deep, y_var, x_var), ODEType::Separable);
}

TEST(ExactEquations, DecidesByTheZeroTestOfTheCrossDerivatives) {
  auto exact = [](const char* m, const char* n) { return ExactODESolver::is_exact(canon(m), canon(n), x_var, y_var); };
  // Exact means ∂M/∂y = ∂N/∂x: here both are 2x. Below, y and −x give 1 against −1, and x·y² and x
  // give 2xy against 1.
  EXPECT_TRUE(exact("2*x*y", "x^2"));
  // (x + 1)² against x² + 2x + 1: equal only once multiplied out.
  EXPECT_TRUE(exact("y*(x + 1)^2", "x^3/3 + x^2 + x"));
  EXPECT_FALSE(exact("y", "-x"));
  EXPECT_FALSE(exact("x*y^2", "x"));
}

TEST(ExactEquations, IntegratingFactorInXThenInY) {
  const Symbol x = x_var;
  // M = y, N = −x: (1 − (−1))/(−x) = −2/x is free of y.
  const Expression f = mul2(num(2), simplify_power(canon("-x"), num(-1))).simplify();
  // The expected factor is built with the same integrator, so the test fixes the form exp(∫f dx)
  // and the quotient f, not how the integral is written.
  EXPECT_EXPR(ExactODESolver::find_integrating_factor(canon("y"), canon("-x"), x, y_var).value(),
              Expression::function("exp", {integrate_with_strategy(f, x, 0)}));
  // An exact equation gets exp(∫0 dx).
  EXPECT_EXPR(ExactODESolver::find_integrating_factor(canon("2*x*y"), canon("x^2"), x, y_var).value(),
            Expression::function("exp", {integrate_with_strategy(num(0), x, 0)}));
  // M = x·y², N = x·y: (2xy − y)/(xy) holds y; (y − 2xy)/(xy²) holds x.
  EXPECT_FALSE(ExactODESolver::find_integrating_factor(canon("x*y^2"), canon("x*y"), x, y_var).has_value());
  // M = x·y, N = x²: (x − 2x)/x² = −1/x is free of y.
  EXPECT_TRUE(ExactODESolver::find_integrating_factor(canon("x*y"), canon("x^2"), x, y_var).has_value());
}

TEST(OdeRecords, DetectorsAnswerNothingAndSolverRecordsKeepTheirSettings) {
  EXPECT_FALSE(BernoulliODESolver::detect_form(canon("y + x*y^2"), y_var, x_var));
  EXPECT_FALSE(HomogeneousODESolver::is_homogeneous(canon("y/x"), y_var, x_var));
  EXPECT_FALSE(HomogeneousODESolver::extract_homogeneous_function(canon("y/x"), y_var, x_var));
  EXPECT_EQ(ODESolver{}.get_config(), SolverConfig{});
  SolverConfig custom;
  // Both settings are changed before the round trip through with_config.
  custom.tolerance = 0.5;
  custom.max_iterations = 7;
  EXPECT_EQ(ODESolver::with_config(custom).get_config(), custom);
  // The operands are the same x, so only the kind of condition, value or derivative, can make the
  // two unequal.
  EXPECT_FALSE(InitialCondition::value(parse("x")) == InitialCondition::derivative(parse("x")));
  EXPECT_EQ(InitialCondition::value(parse("x")), InitialCondition::value(parse("x")));
}

}  // namespace
}  // namespace ode_test
