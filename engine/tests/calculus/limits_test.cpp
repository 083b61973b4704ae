#include "calculus/limits/limits.hpp"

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
      {"sin(x)/x", "0", i(1)},
      {"(x^2 - 1)/(x - 1)", "1", i(2)},
      {"x^2", "3", i(9)},
      {"-1/x^2", "0", negative_infinity_product()},
      {"1/x^2", "0", inf},
      {"(1 - cos(x))/x^2", "0", Expression::rational(1, 2)},
  };
  for (const Case& c : cases) EXPECT_EXPR(limit_at_point(parse(c.e), x_var, parse(c.at)), c.expected) << c.e;
  // The sign changes across 0: undecided.
  Expression five_over_x = parse("5/x");
  EXPECT_EXPR(limit_at_point(five_over_x, x_var, i(0)), unevaluated(five_over_x, i(0)));
  Expression reciprocal = parse("x^(-1)");
  EXPECT_EXPR(limit_at_point(reciprocal, x_var, i(0)), unevaluated(reciprocal, i(0)));
}

TEST(Limits, LhopitalGivesUpAfterFiveRounds) {
  // x^6 / x^6 written raw stays 0/0 through five derivatives.
  Expression n = Expression::raw_pow(x, i(6));
  Expression r = LimitMethods::lhopital_rule_recursive(n, n, x_var, i(0), 0);
  ASSERT_TRUE(r.is_function("limit"));
  Expression fifth = canon("720*x");
  EXPECT_EXPR(r.function_args()[0], Expression::mul(fifth, Expression::pow(fifth, i(-1))));
}

TEST(Limits, IndeterminateFormsAndTrigonometricRule) {
  EXPECT_TRUE(LimitMethods::is_indeterminate_form(parse("sin(x)/x"), x_var, i(0)));
  EXPECT_FALSE(LimitMethods::is_indeterminate_form(parse("x + 1"), x_var, i(0)));
  Expression sinc = parse("sin(x)/x");
  EXPECT_EXPR(LimitMethods::trigonometric_limit(sinc, x_var, i(0)), i(1));
  EXPECT_EXPR(LimitMethods::trigonometric_limit(sinc, x_var, i(1)), unevaluated(sinc, i(1)));
  Expression cosc = parse("cos(x)/x");
  EXPECT_EXPR(LimitMethods::trigonometric_limit(cosc, x_var, i(0)), unevaluated(cosc, i(0)));
  // sin(u)/u is 1 wherever u vanishes.
  EXPECT_EXPR(LimitMethods::trigonometric_limit(parse("sin(x - 1)/(x - 1)"), x_var, i(1)), i(1));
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
      {"3", i(3)},
      {"x^2 + 1", inf},
      {"-x^2 + 1", negative_infinity_product()},
      {"-3*x", negative_infinity_product()},
      {"(2*x + 1)/(x + 3)", i(2)},
      {"(x + 1)/(x^2 + 1)", i(0)},
      {"x^2/(x + 1)", inf},
      {"x^(-2)", i(0)},
      {"ln(x)", inf},
      {"ln(x)/x", i(0)},
      {"(1 + 1/x)^x", Expression::e()},
      {"(1 + 2/x)^x", Expression::pow(Expression::e(), i(2))},
      {"(1 + x^(-2))^x", i(1)},
      {"1/x + 2", i(2)},
      {"x - ln(x)", Expression::function("limit", {parse("x - ln(x)"), x, inf})},
  };
  for (const Case& c : cases) EXPECT_EXPR(limit_at_infinity(parse(c.e), x_var), c.expected) << c.e;
  for (const char* text : {"y", "sin(x)", "y*x^2", "exp(x) + 1", "exp(x)/ln(x)"}) {
    Expression e = parse(text);
    EXPECT_TRUE(limit_at_infinity(e, x_var).is_function("limit")) << text;
  }
  // 1/x over 1/x^2 is ∞/… : the bounded rule at infinity decides it.
  EXPECT_EXPR(LimitMethods::rational_limit_at_infinity(parse("x^(-1)"), parse("x^(-2)"), x_var), inf);
  EXPECT_EXPR(LimitMethods::rational_limit_at_infinity(i(-1), parse("x^(-2)"), x_var), negative_infinity_product());
}

TEST(Limits, UnevaluatedForms) {
  Expression e = parse("x^2");
  EXPECT_EXPR(limit_at_negative_infinity(e, x_var), unevaluated(e, negative_infinity_product()));
  Expression directed = limit_directed(e, x_var, i(0), LimitDirection::Right);
  EXPECT_EXPR(directed, Expression::function("limit_directed", {e, x, i(0), Expression::symbol("right")}));
}

}  // namespace
}  // namespace calculus_test
