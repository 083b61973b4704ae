#include "calculus/limits/limits.hpp"

#include "calculus/limits/zero_test.hpp"
#include "support.hpp"

namespace calculus_test {
namespace {

Expression unevaluated(const Expression& e, const Expression& a) {
  return Expression::function("limit", {e, x, a});
}
const Expression inf = Expression::infinity();

TEST(Limits, AtAPoint) {
  struct Case {
    const char* e;
    const char* at;
    Expression expected;
  };
  const Case cases[] = {
      {"sin(x)/x", "0", num(1)},
      {"(x^2 - 1)/(x - 1)", "1", num(2)},
      {"x^2", "3", num(9)},
      {"-1/x^2", "0", negative_infinity_product()},
      {"1/x^2", "0", inf},
      {"(1 - cos(x))/x^2", "0", Expression::rational(1, 2)},
  };
  for (const Case& c : cases) EXPECT_EXPR(limit_at_point(parse(c.e), x_var, parse(c.at)), c.expected) << c.e;
  // The sign changes across 0: undecided.
  Expression five_over_x = parse("5/x");
  EXPECT_EXPR(limit_at_point(five_over_x, x_var, num(0)), unevaluated(five_over_x, num(0)));
  Expression reciprocal = parse("x^(-1)");
  EXPECT_EXPR(limit_at_point(reciprocal, x_var, num(0)), unevaluated(reciprocal, num(0)));
}

// At a point of continuity the limit is the value put in, as the
// simplifier writes it (cos(π/5) stays cos(π/5)); the sines that decide
// the poles of tan and sec at multiples of π/2 stay inside.
TEST(Limits, ContinuousValuesAsTheSimplifierWritesThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"cos(x)", "pi/5"}, {"sin(x)", "3*pi/7"}, {"cos(x) + x", "2*pi/3"}, {"sin(x)*cos(x)", "5*pi/4"},
      {"tan(x)", "pi/5"}, {"cos(x)", "pi/2"}, {"sin(x)^2", "pi"}};
  for (const auto& [f, at] : cases) {
    const Expression value = substitute(parse(f), VariableMap{{"x", parse(at)}}).simplify();
    EXPECT_EXPR(limit_at_point(parse(f), x_var, parse(at)), value) << f << " at " << at;
  }
  EXPECT_EXPR(limit_directed(parse("sec(x)"), x_var, parse("pi/2"), LimitDirection::Left), inf);
}

TEST(Limits, LhopitalGivesUpAfterFiveRounds) {
  // x^6 / x^6 written raw stays 0/0 through five derivatives.
  Expression n = Expression::raw_pow(x, num(6));
  Expression r = LimitMethods::lhopital_rule_recursive(n, n, x_var, num(0), 0);
  ASSERT_TRUE(r.is_function("limit"));
  Expression fifth = canon("720*x");
  EXPECT_EXPR(r.function_args()[0], Expression::mul(fifth, Expression::pow(fifth, num(-1))));
}

TEST(Limits, IndeterminateFormsAndTrigonometricRule) {
  EXPECT_TRUE(LimitMethods::is_indeterminate_form(parse("sin(x)/x"), x_var, num(0)));
  EXPECT_FALSE(LimitMethods::is_indeterminate_form(parse("x + 1"), x_var, num(0)));
  Expression sinc = parse("sin(x)/x");
  EXPECT_EXPR(LimitMethods::trigonometric_limit(sinc, x_var, num(0)), num(1));
  EXPECT_EXPR(LimitMethods::trigonometric_limit(sinc, x_var, num(1)), unevaluated(sinc, num(1)));
  Expression cosc = parse("cos(x)/x");
  EXPECT_EXPR(LimitMethods::trigonometric_limit(cosc, x_var, num(0)), unevaluated(cosc, num(0)));
  // sin(u)/u is 1 wherever u vanishes.
  EXPECT_EXPR(LimitMethods::trigonometric_limit(parse("sin(x - 1)/(x - 1)"), x_var, num(1)), num(1));
  EXPECT_TRUE(LimitMethods::is_infinite(inf));
  EXPECT_FALSE(LimitMethods::is_infinite(Expression::negative_infinity()));
}

TEST(Limits, AtInfinity) {
  struct Case {
    const char* e;
    Expression expected;
  };
  const Case cases[] = {
      {"x", inf},
      {"3", num(3)},
      {"x^2 + 1", inf},
      {"-x^2 + 1", negative_infinity_product()},
      {"-3*x", negative_infinity_product()},
      {"(2*x + 1)/(x + 3)", num(2)},
      {"(x + 1)/(x^2 + 1)", num(0)},
      {"x^2/(x + 1)", inf},
      {"x^(-2)", num(0)},
      {"ln(x)", inf},
      {"ln(x)/x", num(0)},
      {"(1 + 1/x)^x", Expression::e()},
      {"(1 + 2/x)^x", Expression::pow(Expression::e(), num(2))},
      {"(1 + x^(-2))^x", num(1)},
      {"1/x + 2", num(2)},
      {"x - ln(x)", inf},
      {"exp(x)/ln(x)", inf},
      {"y", parse("y")},
      {"x^(-3)*(2*x^(-2))^(-1)", num(0)},
      {"x*sin(1/x)", num(1)},
      {"(1 + 1/x)^(2*x)", Expression::pow(Expression::e(), num(2))},
      // Roots and logarithms of sums, with their leading power taken out.
      {"sqrt(x^2 + x) - x", Expression::rational(1, 2)},
      {"sqrt(x + 1) - sqrt(x)", num(0)},
      {"ln(x + 1) - ln(x)", num(0)},
      {"ln(x^2 + 1)/ln(x)", num(2)},
      // Bounded factors without a limit.
      {"sin(x)/x", num(0)},
      {"x + cos(x)", inf},
      {"(2*x + sin(x))/(2*x)", num(1)},
      // Leading terms of mixed sign, integer and fractional powers.
      {"x^4 + x^3 - x^2", inf},
      {"-1/(3*x^4 + x^3 - 2*x^2 + x + 3)", num(0)},
      {"x^(77/3)/(x^(77/3) + 1)", num(1)},
      {"ln(exp(x) + 1)/x", num(1)},
  };
  for (const Case& c : cases) EXPECT_EXPR(limit_at_infinity(parse(c.e), x_var), c.expected) << c.e;
  for (const char* text : {"sin(x)", "y*x^2", "x*sin(x)"}) {
    Expression e = parse(text);
    EXPECT_TRUE(limit_at_infinity(e, x_var).is_function("limit")) << text;
  }
  // 1/x over 1/x^2 is ∞/… : the bounded rule at infinity decides it.
  EXPECT_EXPR(LimitMethods::rational_limit_at_infinity(parse("x^(-1)"), parse("x^(-2)"), x_var), inf);
  EXPECT_EXPR(LimitMethods::rational_limit_at_infinity(num(-1), parse("x^(-2)"), x_var), negative_infinity_product());
  // Degrees −2 over −1.
  EXPECT_EXPR(LimitMethods::rational_limit_at_infinity(parse("1/x^2"), parse("1/x"), x_var), num(0));
}

TEST(Limits, OneSidedAndMinusInfinity) {
  struct Case {
    const char* e;
    const char* at;
    LimitDirection direction;
    Expression expected;
  };
  const Case cases[] = {
      {"1/x", "0", LimitDirection::Right, inf},
      {"1/x", "0", LimitDirection::Left, negative_infinity_product()},
      {"floor(x)", "2", LimitDirection::Left, num(1)},
      {"floor(x)", "2", LimitDirection::Right, num(2)},
      {"x^x", "0", LimitDirection::Right, num(1)},
      {"x*ln(x)^2", "0", LimitDirection::Right, num(0)},
      {"exp(-1/x)/x^2", "0", LimitDirection::Right, num(0)},
      {"x^2", "3", LimitDirection::Both, num(9)},
      // sqrt(u²) is |u|, not u.
      {"sqrt((3/x + x + 1)^2)", "-1", LimitDirection::Both, num(3)},
      // A jump: |u|/u is −1 or 1 by the side.
      {"abs(x-2)/(x-2)", "2", LimitDirection::Left, num(-1)},
      {"abs(x-2)/(x-2)", "2", LimitDirection::Right, num(1)},
      // Poles of tan away from π/2.
      {"tan(x)", "-pi/2", LimitDirection::Left, inf},
      {"tan(x)", "-pi/2", LimitDirection::Right, negative_infinity_product()},
      {"1/tan(x)", "3*pi/2", LimitDirection::Both, num(0)},
      // Real on one side only: the limit through the domain.
      {"x*ln(x)", "0", LimitDirection::Both, num(0)},
      {"x^x", "0", LimitDirection::Both, num(1)},
      {"abs(ln(x))^x", "0", LimitDirection::Both, num(1)},
      {"sqrt(2 - x) + x", "2", LimitDirection::Both, num(2)},
  };
  for (const Case& c : cases)
    EXPECT_EXPR(limit_directed(parse(c.e), x_var, parse(c.at), c.direction), c.expected) << c.e;
  // Undecided: the unevaluated directed form.
  Expression e = parse("sin(1/x)");
  EXPECT_EXPR(limit_directed(e, x_var, num(0), LimitDirection::Right),
              Expression::function("limit_directed", {e, x, num(0), Expression::symbol("right")}));
  EXPECT_EXPR(limit_at_negative_infinity(parse("x^3 + x"), x_var), negative_infinity_product());
  EXPECT_EXPR(limit_at_negative_infinity(parse("exp(x)*x^2"), x_var), num(0));
  EXPECT_EXPR(limit_at_negative_infinity(parse("(2*x + 1)/(x + 3)"), x_var), num(2));
  Expression oscillating = parse("sin(x)");
  EXPECT_EXPR(limit_at_negative_infinity(oscillating, x_var), unevaluated(oscillating, negative_infinity_product()));
}

// Values that substitution or the canonical forms got wrong: each is checked
// by its difference from the true limit simplifying to zero.
TEST(Limits, IndeterminateFormsHiddenByTheCanonicalForms) {
  struct Case {
    const char* e;
    const char* at;
    const char* expected;
  };
  const Case cases[] = {
      // 1^∞ at a finite point.
      {"(1+x)^(1/x)", "0", "e"},
      {"(1+2*x)^(1/x)", "0", "e^2"},
      {"cos(x)^(1/x^2)", "0", "e^(-1/2)"},
      {"x^(1/(x-1))", "1", "e"},
      // A denominator that vanishes only after an identity or expansion.
      {"(x - sqrt(5)/2 + 1/2)/(x^2 + x - 1)", "-1/2 + sqrt(5)/2", "1/sqrt(5)"},
      // ∞ − ∞ cancelled in the canonical sum.
      {"1/x - 1/(x*(x+1))", "0", "1"},
      {"1/(x-1) - 2/(x^2-1)", "1", "1/2"},
  };
  for (const Case& c : cases) {
    Expression l = limit_at_point(parse(c.e), x_var, parse(c.at));
    EXPECT_EQ(test_zero(Expression::sub(l, parse(c.expected))), ZeroTest::Zero) << c.e << " gave " << l.fmt_debug();
  }
  Expression a_case = limit_at_point(parse("x/(1 - sqrt(1 + x)*sin(a)^2 - sqrt(1 - x)*cos(a)^2)"), x_var, num(0));
  EXPECT_EQ(test_zero(Expression::sub(a_case, parse("1/(cos(a)^2 - 1/2)"))), ZeroTest::Zero) << a_case.fmt_debug();
  EXPECT_EXPR(limit_at_point(parse("ln((1 + sin(x)/x)/(1 - sin(x)/x))/2"), x_var, num(0)), inf);
}

TEST(Limits, SidesThatDifferLeaveTheLimitUnevaluated) {
  // Real on neither side (ln(x − 2) and ln(2 − x)) is no better.
  for (const char* text : {"floor(x)", "5/(x-2)", "(3^(1/(x-2)) + 5^(1/(x-2)))^(x-2)", "abs(x-2)/(x-2)", "sin(1/(x-2))",
                           "(x-2)*(ln(x-2) + ln(2-x))"}) {
    Expression e = parse(text);
    EXPECT_EXPR(limit_at_point(e, x_var, num(2)), unevaluated(e, num(2))) << text;
  }
}

TEST(Limits, LhopitalRuleOnlyWhereItApplies) {
  // Not 0/0: the limit of the quotient itself, not of the derivatives.
  EXPECT_EXPR(LimitMethods::lhopital_rule_recursive(parse("x + 1"), parse("x + 2"), x_var, num(0), 0),
              Expression::rational(1, 2));
  EXPECT_EXPR(LimitMethods::lhopital_rule_recursive(parse("sin(x)"), x, x_var, num(0), 0), num(1));
  EXPECT_EXPR(LimitMethods::rational_limit(num(1), x, x_var, num(0)), unevaluated(parse("1/x"), num(0)));
  EXPECT_EXPR(LimitMethods::rational_limit(x, parse("sin(x)"), x_var, num(0)), num(1));
}

}  // namespace
}  // namespace calculus_test
