// The dispatcher and its strategies: table cases, the faults that matter,
// and a differentiate-back property over generated integrands.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "antiderivative_check.hpp"
#include "calculus/derivatives/derivative.hpp"
#include "calculus/integrals/by_parts.hpp"
#include "calculus/integrals/definite.hpp"
#include "calculus/integrals/function_integrals.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/rational/rational.hpp"
#include "calculus/integrals/risch/risch.hpp"
#include "calculus/integrals/strategy.hpp"
#include "calculus/integrals/substitution.hpp"
#include "calculus/integrals/table.hpp"
#include "calculus/integrals/trigonometric.hpp"
#include "core/display.hpp"
#include "calculus/integrals/educational.hpp"

namespace {

using namespace calculus_test;

// The depth is the nesting level at which the dispatcher is entered; tests raise it to reach the
// recursion limit without building a deeply nested integrand.
Expression integrate(std::string_view text, std::uint64_t depth = 0) {
  return integrate_with_strategy(parse(text), x_var, depth);
}

// Looks at the root node only, so a sum with an integral left in one of its terms counts as
// evaluated here. Tests that must rule that out ask integrals::is_complete instead.
bool unevaluated(const Expression& e) { return e.is(ExprKind::Calculus); }

// The results are compared at the default points 0.37 to 1.29, so a new integrand must be real and
// finite there. For example, 1/sqrt(9 - 4*x^2) ends at 1.5 and 1/(x^3 - 1) has its pole at 1,
// between two of the points.
TEST(Integration, AntiderivativesDifferentiateBack) {
  for (const char* text :
       {"3*x^2", "x", "x^(-2)", "sin(2*x)", "exp(-x)", "x*exp(x)", "exp(x)*x", "x*ln(x)", "x*cos(x^2)",
        "x*sin(3*x + 1)", "cos(2*x + 1)", "sin(x)^2", "cos(x)^2", "sin(x)^2*cos(x)^2", "sin(x)^3", "cos(x)^3",
        "sin(x)*cos(x)^2", "sin(x)^2*cos(x)", "sin(x)*cos(x)", "sin(2*x)*cos(3*x)", "x^(1/2)", "5*x*exp(x)",
        "sinh(x)", "cosh(x)", "2^70*x*cos(x^2)", "3*x^2*exp(x^3)", "ln(x)", "x^2 + sin(x) + 5",
        // Rational integrands take partial fractions.
        "(x^2 + 1)/x", "1/(x^2 + 1)", "(x + 1)^3/(x*(x + 2))", "1/(x^3 - 1)", "x/(x^2 - 2)^2", "1/(4*x^2 + 4)",
        // Constants free of x, and integrands read through equivalent forms.
        "exp(2)", "pi", "ln(3)*x", "1/sqrt(x)", "-1/(2*x^(3/2))", "cos(x)^(-2)", "1/sin(x)^2", "sec(x)^2",
        "1/sqrt(4 - x^2)", "1/sqrt(9 - 4*x^2)", "1/sqrt(x^2 + 1)", "1/sqrt(4*x^2 + 1)", "1/(x*ln(x))",
        // A strategy's partial answer gives way to a complete one.
        "ln(x)/x", "exp(x)*sin(x)", "exp(2*x)*cos(3*x)", "ln(x)^2", "atan(x)",
        // Powers of sin and cos beyond the fixed shapes.
        "sin(x)^3*cos(x)^3", "sin(x)^5", "sin(x)^3/cos(x)^2", "cos(x)^5*sin(x)^2", "sin(x)^4", "sin(x)^2*cos(x)^4"}) {
    const Expression f = parse(text);
    const Expression r = integrate_with_strategy(f, x_var, 0);
    // Must come before the derivative check: differentiating an integral left unevaluated could
    // hand back the integrand with nothing integrated.
    ASSERT_FALSE(unevaluated(r)) << text;
    EXPECT_TRUE(differentiates_back(f, r)) << text;
  }
}

TEST(Integration, UnevaluatedForms) {
  // Depth limit, table shapes left out, x^x, products of two x-factors.
  EXPECT_TRUE(unevaluated(integrate("x", 10)));
  // Depth 9 still answers and depth 10 does not, which fixes the limit from both sides with an
  // integrand that is otherwise trivial.
  EXPECT_FALSE(unevaluated(integrate("x", 9)));
  EXPECT_TRUE(unevaluated(integrate("sin(x)^70")));
  EXPECT_TRUE(unevaluated(integrate("x^x")));
  EXPECT_TRUE(unevaluated(integrate("exp(x)*sin(x^2)")));
  // An integral in x integrated again is nested, never itself.
  const Expression inner = integrate("x^x");
  // The inner integral is itself an expression in x, so the second call has to wrap it. Returning
  // it unchanged would claim that ∫∫x^x equals ∫x^x.
  const Expression twice = integrate_with_strategy(inner, x_var, 0);
  EXPECT_FALSE(twice == inner);
  EXPECT_TRUE(unevaluated(twice));
}

TEST(Integration, ExactCoefficients) {
  // The factor x is half the derivative of x², so 2^70 becomes 2^69. Both exceed 64 bits, so the
  // halving has to be done on big integers.
  EXPECT_EXPR(integrate("2^70*x*cos(x^2)"), canon("2^69*sin(x^2)"));
  EXPECT_EXPR(integrate("x^(1/2)"), canon("2/3*x^(3/2)"));
  // The symbol y is free of x and stays as a constant factor, giving y·x²/2.
  EXPECT_EXPR(integrate("y*x"), canon("y*x^2/2"));
  EXPECT_EXPR(integrate("tan(x)^2"), canon("tan(x) - x"));
  EXPECT_EXPR(integrate("x^(-1)"), Expression::function("ln", {Expression::function("abs", {x})}));
  // An integer ratio is an Integer, not a float.
  auto r = substitution::compute_constant_ratio(parse("93*x"), x);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->is_integer(93));
}

TEST(Integration, ByPartsPrefersTheCompleteOrder) {
  // With u = ln(x) and dv = x dx the remaining integral is ∫x/2 dx, so the answer closes as
  // x²·ln(x)/2 − x²/4. Taking the factors the other way round leads back to an integral of
  // x·ln(x).
  EXPECT_EXPR(integrate("x*ln(x)"), canon("x^2*ln(x)/2 - x^2/4"));
  EXPECT_FALSE(IntegrationByParts::integrate_with_context(parse("sin(x)*cos(x)"), x_var, 1));
  // The same integrand is answered in other tests from the top, so this refusal comes from the
  // third argument, 3, and not from the shape of x·exp(x).
  EXPECT_FALSE(IntegrationByParts::integrate_with_context(parse("x*exp(x)"), x_var, 3));
  // A negative count is turned away with an empty result, while a count of 1 is enough for
  // x·exp(x), whose polynomial factor vanishes after one derivative.
  EXPECT_FALSE(IntegrationByParts::integrate_repeated(parse("x*exp(x)"), x_var, -5));
  EXPECT_TRUE(IntegrationByParts::integrate_repeated(parse("x*exp(x)"), x_var, 1));
}

TEST(Integration, TrigonometricShapes) {
  using trigonometric::try_trigonometric_integration;
  // An empty optional means that the shape does not belong to this strategy. That holds even for
  // simple integrands such as sin(2*x) and for a product with a constant factor, which the
  // dispatcher handles by other means.
  EXPECT_FALSE(try_trigonometric_integration(parse("sin(x)^(-1)"), x_var));
  EXPECT_FALSE(try_trigonometric_integration(parse("tan(x)^3"), x_var));
  EXPECT_FALSE(try_trigonometric_integration(parse("2*sin(x)*cos(x)"), x_var));
  EXPECT_FALSE(try_trigonometric_integration(parse("sin(2*x)"), x_var));
  auto r = try_trigonometric_integration(parse("sin(x)^70"), x_var);
  ASSERT_TRUE(r);
  // The power 70 is a recognised shape, so the optional is filled, but what it holds is an
  // unevaluated integral. A caller must therefore check both the optional and its content.
  EXPECT_TRUE(unevaluated(*r));
}

TEST(Integration, SubstitutionNeedsAnIntegrandFreeOfX) {
  // A substitution is of use only if x disappears from the rewritten integrand; in exp(x)*sin(x)
  // neither choice of inner function removes it from the other factor.
  EXPECT_FALSE(substitution::try_substitution(parse("exp(x)*sin(x)"), x_var, 1));
  EXPECT_FALSE(substitution::try_substitution(parse("x*y"), x_var, 1));
  // This shape substitutes easily, so the refusal comes from depth 10, the same limit as the
  // dispatcher's.
  EXPECT_FALSE(substitution::try_substitution(parse("cos(2*x + 1)"), x_var, 10));
  // A symbol named u in the integrand does not capture the new variable.
  const Expression f = parse("u*x*cos(x^2)");
  const Expression r = integrate_with_strategy(f, x_var, 0);
  ASSERT_FALSE(unevaluated(r));
  // The integrand's own u gets the same value, 1.7, in f and in r, leaving x as the only free
  // symbol for the numeric check. Had the new variable taken the name u, putting x² back for it
  // would also have replaced this factor.
  EXPECT_TRUE(differentiates_back(substitute(f, {{"u", Expression::floating(1.7)}}),
                                  substitute(r, {{"u", Expression::floating(1.7)}})));
}

// Simpson's rule on n panels, for integrands continuous on [a, b].
double simpson(const Expression& integrand, double a, double b, int n = 2000) {
  // Powers of plain numbers become floats first, since the numeric evaluation would otherwise keep
  // an exact root such as 2^(1/2).
  const Expression f = fold_number_powers(integrand);
  const double h = (b - a) / n;
  // A point without a value turns the total into NaN, and EXPECT_NEAR fails on NaN, so a gap in
  // the integrand cannot pass unnoticed.
  double total = value_at(f, a).value_or(NAN) + value_at(f, b).value_or(NAN);
  // Inner points weigh 4 and 2 in turn and the ends weigh 1. The last inner point needs weight 4,
  // so n must be even: with n = 4 the weights are 1, 4, 2, 4, 1.
  for (int k = 1; k < n; ++k) total += (k % 2 ? 4 : 2) * value_at(f, a + k * h).value_or(NAN);
  return total * h / 3;
}

TEST(Integration, DefiniteIntegralsNeedNoPoleInTheRange) {
  // An interval that holds a pole or a branch point of the integrand (or
  // of its antiderivative) is refused, whatever F(b) − F(a) would give.
  const struct {
    const char* integrand;
    double a, b;
  } refused[] = {{"x^(-2)", -1, 1},  {"sec(x)^2", 1, 2}, {"tan(x)", 1, 2},     {"csc(x)", -1, 1},
                 {"cot(x)^2", -1, 1}, {"sec(x)", 0, 2},   {"1/x", -1, 2},       {"ln(x)", 0, 1},
                 {"1/(x - 1)", 0, 1}, {"x^x", 0, 1},      {"1/(x^2 - 2)", 0, 3}, {"1/cos(x)^2", 0, 3.2}};
  for (const auto& c : refused) {
    EXPECT_TRUE(unevaluated(definite_integrate(parse(c.integrand), x_var, flt(c.a), flt(c.b))))
        << c.integrand << " on [" << c.a << ", " << c.b << "]";
  }
  // Integer bounds keep the result exact, −1/2 + 1 = 1/2, where the float bounds of the loops
  // allow only a comparison within a tolerance.
  EXPECT_EXPR(definite_integrate(parse("x^(-2)"), x_var, num(1), num(2)), canon("1/2"));
  EXPECT_EXPR(definite_integrate(parse("3*x^2"), x_var, num(0), num(2)), num(8));
  // Poles off the real line (at ±i, at −1 ± i) do not block; each value
  // agrees with the quadrature.
  const struct {
    const char* integrand;
    double a, b;
  } evaluated[] = {{"1/(x^2 + 1)", 0, 1},    {"1/(x^2 + 2*x + 2)", 0, 1}, {"sec(x)^2", 0, 1}, {"tan(x)", -1, 1},
                   {"1/x", 1, 3},            {"ln(x)", 1, 2},             {"1/sqrt(x)", 1, 4}, {"exp(x)*sin(x)", 0, 3},
                   {"1/sqrt(1 - x^2)", 0, 0.5}, {"x*y", 0, 2}};
  for (const auto& c : evaluated) {
    const Expression fx = parse(c.integrand);
    const Expression v = definite_integrate(fx, x_var, flt(c.a), flt(c.b));
    ASSERT_FALSE(unevaluated(v)) << c.integrand;
    // The integral of x·y over [0, 2] is 2·y, which has no numeric value while y is free, so for
    // this row only the evaluation itself is checked.
    if (fx.count_variable_occurrences(Symbol("y")) != 0) continue;
    // A definite integral no longer depends on x, so the point 0 is arbitrary.
    auto got = value_at(v, 0);
    ASSERT_TRUE(got) << c.integrand << " = " << v.fmt_debug();
    EXPECT_NEAR(*got, simpson(fx, c.a, c.b), 1e-8) << c.integrand;
  }
  EXPECT_EXPR(definite_integrate(parse("1/(x^2 + 1)"), x_var, num(0), num(1)), canon("pi/4"));
}

TEST(Integration, ExplanationsCountTheirStepsAndEndInALogarithmForMinusOne) {
  // The counts are part of what is promised to readers of the steps; a step added, merged or
  // dropped in one of these explanations must be matched here.
  EXPECT_EQ(integration_steps::explain_u_substitution(parse("x*cos(x^2)"), parse("x^2"), x_var).steps.size(), 6u);
  EXPECT_EQ(integration_steps::explain_definite_integral(x, x_var, num(0), num(1)).steps.size(), 5u);
  EXPECT_EQ(integration_steps::explain_integration_by_parts(x, parse("exp(x)"), x_var).steps.size(), 7u);
  EXPECT_EQ(integration_steps::explain_constant_rule(num(5), x_var).steps.size(), 2u);
  const auto power = integration_steps::explain_power_rule(x, num(2), x_var);
  EXPECT_EQ(power.steps.size(), 3u);
  const auto log = integration_steps::explain_power_rule(x, num(-1), x_var);
  // For n = −1 the power rule would divide by n + 1 = 0, so the explanation has to switch to
  // ln(|x|), and its last step must not call the result undefined.
  EXPECT_EXPR(log.final_expression, Expression::function("ln", {Expression::function("abs", {x})}));
  EXPECT_EQ(log.steps.back().description.find("undefined"), std::string::npos);
}

// The fixed texts, with values in their display form (numbers as debug
// text), and the definite integral's final expression left unevaluated.
TEST(Integration, ExplanationTexts) {
  // Joins title and description into one string, so that a single comparison covers both fields of
  // a step.
  auto texts = [](const StepByStepExplanation& e) {
    std::vector<std::string> out;
    for (const Step& s : e.steps) out.push_back(s.title + ": " + s.description);
    return out;
  };
  const auto parts = texts(integration_steps::explain_integration_by_parts(x, parse("exp(x)"), x_var));
  // Stops the test before parts[6] is read if there are fewer steps, since indexing a vector past
  // its end is undefined behaviour.
  ASSERT_EQ(parts.size(), 7u);
  EXPECT_EQ(parts[0], "Identify Integration by Parts: Product of functions: x and exp(x)");
  EXPECT_EQ(parts[1], "State Formula: integral(u dv) = uv - integral(v du)");
  EXPECT_EQ(parts[3], "Find du and v: du = d/dx(x) dx\nv = integral(exp(x) dx)");
  EXPECT_EQ(parts[6], "Complete Solution: Combine terms and add constant C");
  const auto u = texts(integration_steps::explain_u_substitution(parse("x*cos(x^2)"), parse("x^2"), x_var));
  EXPECT_EQ(u[0], "Identify Substitution Candidate: Inner function: x^Integer(2) (whose derivative appears in integrand)");
  EXPECT_EQ(u[4], "Integrate with Respect to u: Perform integration in terms of u");
  const auto definite = integration_steps::explain_definite_integral(x, x_var, num(0), num(1));
  // The bounds appear as text inside F(...), and the subtraction is described without being worked
  // out.
  EXPECT_EQ(texts(definite)[4], "Calculate Difference: F(Integer(1)) - F(Integer(0))");
  EXPECT_EXPR(definite.final_expression, Expression::definite_integral(x, x_var, num(0), num(1)));
  const auto constant = texts(integration_steps::explain_constant_rule(num(5), x_var));
  EXPECT_EQ(constant[1], "Apply Integration: integral(Integer(5) dx) = Integer(5)*x + C");

  // Whole step lists are compared, so order, count and wording all matter. The label constant goes
  // to the number 5 but not to pi, which is reported as advanced, and y^3 is complex because its
  // base is not the integration variable.
  struct Row {
    const char* integrand;
    const char* strategy;
    std::vector<std::string> steps;
  } rows[] = {
      {"5", "constant", {"Integrating constant: Integer(5)", "Result: Integer(5)*x + C"}},
      {"x^3", "power",
       {"Power rule: integral(x^n dx) = x^(n+1)/(n+1) + C", "For n = Integer(3)",
        "Result: x^(Integer(3) + 1)/(Integer(3) + 1) + C"}},
      {"pi", "advanced", {"Complex expression: Pi", "May require advanced techniques"}},
      {"sinh(x)", "function", {"Table lookup for function: sinh", "Standard formula for integral(sinh(x) dx)"}},
      {"y^3", "complex", {"Complex power expression: y^Integer(3)", "May require advanced techniques"}},
  };
  for (const Row& row : rows) {
    const auto e = IntegrationExplanation::generate(parse(row.integrand), x_var);
    EXPECT_EQ(e.strategy_used, row.strategy) << row.integrand;
    EXPECT_EQ(e.steps, row.steps) << row.integrand;
  }
}

// The strategy that answers for f at the top of the dispatcher, tried in
// the dispatcher's order; a sum or constant multiple falls to the basic
// rules, which integrate its parts through the dispatcher again.
std::string answering_strategy(const Expression& f) {
  if (table::try_table_lookup(f, x_var)) return "table";
  if (rational::integrate_rational(f, x_var)) return "rational functions";
  if (f.is_function()) {
    const std::vector<Expression> args(f.function_args().begin(), f.function_args().end());
    // Unlike the strategies called through optionals, this one reports that it has no answer by
    // returning an unevaluated integral, so the result itself must be examined.
    if (!integrals::is_unevaluated(FunctionIntegrals::integrate(f.function_name(), args, x_var))) return "registered functions";
  }
  if (IntegrationByParts::integrate_with_context(f, x_var, 1)) return "by parts";
  if (substitution::try_substitution(f, x_var, 1)) return "substitution";
  if (trigonometric::try_trigonometric_integration(f, x_var)) return "trigonometric";
  if (risch::try_risch_integration(f, x_var)) return "Risch-style";
  return "basic rules";
}

// Counts the strategy that answers for f, and for what the basic rules
// answer, the strategies of the terms of a sum or of the part in x of a
// constant multiple.
void tally_parts(const Expression& f, std::map<std::string, int>& parts) {
  const std::string strategy = answering_strategy(f);
  // Recursion ends at the first expression that a named strategy answers, or at one that is
  // neither a sum nor a product and so has no parts to split.
  if (strategy != "basic rules" || !(f.is(ExprKind::Add) || f.is(ExprKind::Mul))) {
    ++parts[strategy];
    return;
  }
  if (f.is(ExprKind::Add)) {
    for (const Expression& term : f.operands()) tally_parts(term, parts);
    return;
  }
  // Keeps the factors that contain x and drops the constant ones, so 3·y·sin(x) is counted as
  // sin(x).
  std::vector<Expression> in_x;
  for (const Expression& factor : f.operands())
    if (factor.count_variable_occurrences(x_var) != 0) in_x.push_back(factor);
  // With no constant factor to drop, the recursive call would receive the same product again and
  // never end, so the product is counted as it stands.
  if (in_x.size() == f.operands().size()) {
    ++parts[strategy];
    return;
  }
  tally_parts(in_x.size() == 1 ? in_x[0] : Expression::mul(in_x), parts);
}

// Products of exponentials read as one exponential (1/exp(u) as exp(−u)),
// and products with a sum factor read term by term: fixed cases and
// generated ones are all integrated, and differentiate back.
TEST(Integration, ExponentialProductsAndSumsTimesExponentials) {
  // The cases include exponents that cancel, as in exp(x)*exp(-x) = 1, whose integral is x, and
  // sums that must be multiplied out first, as in (x + exp(-x))*exp(x) = x·exp(x) + 1.
  for (const char* text : {"exp(x)*exp(-x)", "(3*x + 2)*exp(-x)", "1/exp(x)", "exp(x)*(-1 - cos(x))",
                           "exp(2*x)*exp(x)*x", "(x + exp(-x))*exp(x)", "sqrt(exp(x))^2", "(1 + x)/exp(2*x)"}) {
    const Expression f = parse(text);
    const Expression r = integrate_with_strategy(f, x_var, 0);
    // Asks for completeness rather than for an evaluated root, because a sum integrated term by
    // term could still hold an integral in one term.
    ASSERT_TRUE(integrals::is_complete(r)) << text << " gives " << r.fmt_debug();
    EXPECT_TRUE(differentiates_back(f, r)) << text;
  }
  std::mt19937 rng(1217);
  auto pick = [&](int lo, int hi) { return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng)); };
  // The slope may be 0, which makes the factor a constant such as exp(0*x + 1), and negative
  // numbers are written after the plus sign, as in exp(2*x + -1), so the parser must accept both.
  const auto exponential = [&] { return "exp(" + pick(-3, 3) + "*x + " + pick(-2, 2) + ")"; };
  const auto term = [&]() -> std::string {
    switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
      case 0: return pick(-5, 5);
      case 1: return pick(1, 5) + "*x";
      case 2: return "x^" + pick(1, 2);
      case 3: return pick(1, 3) + "*cos(" + pick(1, 3) + "*x)";
      default: return exponential();
    }
  };
  // Even rounds combine three exponentials, whose slopes may cancel: 2 + 1 − 3 = 0 leaves a
  // constant. Odd rounds multiply a sum of two terms by one exponential, 60 rounds of each kind.
  for (int round = 0; round < 120; ++round) {
    const std::string text = round % 2 == 0 ? exponential() + "*" + exponential() + "/" + exponential()
                                            : "(" + term() + " + " + term() + ")*" + exponential();
    const Expression f = parse(text);
    const Expression r = integrate_with_strategy(f, x_var, 0);
    ASSERT_TRUE(integrals::is_complete(r)) << text << " gives " << r.fmt_debug();
    EXPECT_TRUE(differentiates_back(f, r)) << text;
  }
}

// Every call in an integration result bears the name that the parser gives
// the same call written out (arctan, never atan), so that results compare
// equal to parsed formulas.
TEST(Integration, ResultsNameTheirFunctionsAsTheParserDoes) {
  std::vector<std::string> names;
  // A lambda cannot refer to itself by name, so it is handed itself as self. It visits a call's
  // name first and then its arguments, which catches nested calls such as ln(abs(x)).
  const auto collect = [&](const auto& self, const Expression& e) -> void {
    switch (e.kind()) {
      case ExprKind::Add:
      case ExprKind::Mul:
        for (const Expression& o : e.operands()) self(self, o);
        return;
      case ExprKind::Pow:
        self(self, e.base());
        self(self, e.exponent());
        return;
      case ExprKind::Function:
        names.push_back(e.function_name());
        for (const Expression& a : e.function_args()) self(self, a);
        return;
      default: return;
    }
  };
  for (const char* text :
       {"1/(x^2 + 1)", "1/(x^2 + 2*x + 5)", "1/(4*x^2 + 9)", "1/sqrt(4 - x^2)", "1/sqrt(x^2 + 1)", "atan(x)",
        "asin(x)", "acos(x)", "arctan(x)", "tan(x)", "sec(x)", "csc(x)", "cot(x)", "tanh(x)", "sinh(2*x)", "ln(x)",
        "log(x)", "sqrt(x)", "x*exp(x)", "exp(x)*sin(x)", "1/(x^3 - 1)", "1/(x^2 - 4)", "sin(x)^2*cos(x)^3",
        "x*atan(x)", "exp(x)*exp(-x)", "2*x/(x^2 + 1)", "1/(x*ln(x))"}) {
    const Expression r = integrate_with_strategy(parse(text), x_var, 0);
    // The walk does not descend into nodes of other kinds, such as an integral left in the result,
    // so completeness is required before the names are gathered.
    ASSERT_TRUE(integrals::is_complete(r)) << text;
    names.clear();
    collect(collect, r);
    for (const std::string& name : names) {
      // The name goes through the parser once more in a call of its own. If the parser renames it,
      // as it turns atan into arctan, the two names differ and the integrator has used a spelling
      // that parsed formulas never have.
      const Expression parsed = parse(name + "(x)");
      ASSERT_TRUE(parsed.is_function()) << name;
      EXPECT_EQ(parsed.function_name(), name) << "in the integral of " << text;
    }
    // The points stay below 1 because asin(x) and acos(x) are real only on [-1, 1]; the default
    // list would include 1.29.
    EXPECT_TRUE(differentiates_back(parse(text), r, {0.13, 0.37, 0.61, 0.83})) << text;
  }
  EXPECT_EXPR(integrate("1/(x^2 + 1)"), parse("atan(x)"));
}

// Generated integrands: every evaluated result differentiates back. Prints
// the share that each strategy integrates and the share left unevaluated.
TEST(Integration, DifferentiateBackProperty) {
  // A fixed seed lets a failing integrand be met again when the same build is run a second time.
  std::mt19937 rng(7);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const char* functions[] = {"exp", "sin", "cos", "sinh", "cosh"};
  const char* table[] = {"sin", "cos", "exp", "sinh", "cosh", "tan", "ln"};
  // The slope is at least 1, so the argument always depends on x.
  auto linear = [&] { return std::to_string(pick(1, 4)) + "*x + " + std::to_string(pick(-3, 3)); };
  auto one = [&]() -> std::string {
    switch (pick(0, 5)) {
      case 0: return "x^" + std::to_string(pick(0, 3)) + "*" + functions[pick(0, 4)] + "(" + linear() + ")";
      case 1: return "sin(x)^" + std::to_string(pick(0, 3)) + "*cos(x)^" + std::to_string(pick(0, 3));
      // Writes c·x^(n−1)·g(x^n), where the outer power is the derivative of the inner one up to a
      // constant, as in 4*x^2*sin(x^3). This is the shape that substitution needs.
      case 2: {
        const int n = pick(2, 3);
        return std::to_string(pick(1, 5)) + "*x^" + std::to_string(n - 1) + "*" + table[pick(0, 6)] + "(x^" +
               std::to_string(n) + ")";
      }
      case 3: return pick(0, 1) ? "x^" + std::to_string(pick(1, 3)) + "*ln(x)"
                                : "exp(" + std::to_string(pick(1, 3)) + "*x)*sin(" + std::to_string(pick(1, 3)) + "*x)";
      // The quadratic x² + b·x + c has |b| ≤ 2 and c ≥ 2, so b² − 4c is at most 4 − 8 = −4 and it
      // has no real root. The only real pole is the linear factor's integer root, which none of
      // the check points meets.
      case 4:
        return "(" + linear() + ")/((x - " + std::to_string(pick(-3, 3)) + ")^" + std::to_string(pick(1, 2)) +
               "*(x^2 + " + std::to_string(pick(-2, 2)) + "*x + " + std::to_string(pick(2, 5)) + "))";
      default: return std::to_string(pick(2, 9)) + "*x*" + functions[pick(0, 4)] + "(" + linear() + ")";
    }
  };
  const int total = 300;
  int evaluated = 0;
  std::map<std::string, int> by_strategy, by_part;
  for (int k = 0; k < total; ++k) {
    // About one text in three is a sum of two shapes, which exercises the term-by-term path.
    const std::string text = pick(0, 2) == 0 ? one() + " + " + one() : one();
    const Expression f = parse(text);
    const Expression r = integrate_with_strategy(f, x_var, 0);
    // No generated integrand contains u, so a u in the result is a substitution variable that was
    // not replaced by its expression in x. The check comes before the skip below, so it covers
    // incomplete results as well.
    if (r.count_variable_occurrences(Symbol("u")) != 0) ADD_FAILURE() << text << " holds u";
    // An integrand left incomplete is no failure; it only lowers the printed share. The test
    // demands correctness of what is integrated, not a minimum number of answers.
    if (!integrals::is_complete(r)) continue;
    ++evaluated;
    EXPECT_TRUE(differentiates_back(f, r)) << text;
    ++by_strategy[answering_strategy(f)];
    // May add several counts for one integrand, one for each term of a sum, so these numbers can
    // add up to more than the evaluated total. That is why the second table prints no percentages.
    tally_parts(f, by_part);
  }
  // Shares are taken of all 300 generated integrands, not of the evaluated ones, so the
  // percentages by strategy add up to the integrated share and not to 100.
  auto percent = [&](int n) { return 100.0 * n / total; };
  std::printf("integrated %d of %d generated integrands (%.0f%%), %d unevaluated (%.0f%%)\n", evaluated, total,
              percent(evaluated), total - evaluated, percent(total - evaluated));
  std::printf("answered at the top by:\n");
  for (const auto& [strategy, n] : by_strategy) std::printf("  %-21s %3d (%.0f%%)\n", strategy.c_str(), n, percent(n));
  std::printf("parts integrated, through sums and constant multiples, by:\n");
  for (const auto& [strategy, n] : by_part) std::printf("  %-21s %3d\n", strategy.c_str(), n);
}

}  // namespace
