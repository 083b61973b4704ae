// Series of quotients with removable singularities, the reciprocal
// trigonometric functions they meet, and the closed sums of constant and
// geometric summands.
#include <cmath>

#include "calculus/series/series.hpp"
#include "calculus/summation/summation.hpp"
#include "core/evaluation/exact.hpp"
#include "support.hpp"

namespace calculus_test {
namespace {

// Checks Taylor expansions around 0, values of sec, csc and cot, and finite sums, comparing
// results with canonical forms built from text or with unevaluated function calls. Order 4 counts
// powers of the quotient, so a cancelled denominator needs more terms of the numerator: x^4/720 in
// the second case comes from x^6/720 in 1 - cos(x), divided by x^2.
TEST(RemovableSeries, QuotientsDivideTheirSeries) {
  struct Case {
    const char* f;
    const char* series;
  };
  const Case cases[] = {
      {"sin(x)/x", "1 - x^2/6 + x^4/120"},
      {"(1 - cos(x))/x^2", "1/2 - x^2/24 + x^4/720"},
      {"x/sin(x)", "1 + x^2/6 + 7*x^4/360"},
      {"ln(1 + x)/x", "1 - x/2 + x^2/3 - x^3/4 + x^4/5"},
      {"tan(x)", "x + x^3/3"},
  };
  for (const Case& c : cases) EXPECT_EXPR(taylor_series(parse(c.f), x_var, num(0), 4), canon(c.series)) << c.f;
  auto coefficients = power_series_coefficients(parse("sin(x)/x"), x_var, num(0), 2);
  EXPECT_EXPR(coefficients[0], num(1));
  EXPECT_EXPR(coefficients[2], Expression::rational(-1, 6));
}

TEST(RemovableSeries, PolesAndHiddenSingularitiesStayUnevaluated) {
  for (const char* text : {"1/x", "sin(x)/x^2", "x*cot(x)", "cot(x)", "ln(x)", "1/sin(x)"}) {
    const Expression f = parse(text);
    // The expected call holds f, the variable, the point and the order, in that sequence. For
    // sin(x)/x^2 cancelling one x still leaves 1/x, while x*cot(x) must stay unevaluated even
    // though it tends to 1 at 0.
    EXPECT_EXPR(taylor_series(f, x_var, num(0), 3),
                Expression::function("taylor_series", {f, x, num(0), num(3)}))
        << text;
    for (const Expression& c : power_series_coefficients(f, x_var, num(0), 2))
      EXPECT_TRUE(c.is_function("taylor_coefficient")) << text << ": " << c.fmt_debug();
  }
}

TEST(ReciprocalTrig, ExactAndNumericValues) {
  struct Case {
    const char* call;
    const char* value;
  };
  const Case exact[] = {{"sec(0)", "1"}, {"sec(pi)", "-1"}, {"sec(pi/3)", "2"}, {"csc(pi/2)", "1"},
                        {"csc(pi/6)", "2"}, {"cot(pi/4)", "1"}, {"cot(pi/2)", "0"}};
  for (const Case& c : exact) EXPECT_EXPR(parse(c.call).simplify(), canon(c.value)) << c.call;
  EXPECT_EXPR(parse("cot(pi/6)").simplify(), Expression::pow(num(3), Expression::rational(1, 2)));
  // Simplifying at a pole has to leave a function call, not a number or an infinity.
  for (const char* pole : {"csc(0)", "cot(0)", "cot(pi)", "sec(pi/2)"})
    EXPECT_TRUE(parse(pole).simplify().is_function()) << pole;
  EXPECT_FALSE(evaluate(parse("csc(0)")).ok());
  EXPECT_FALSE(evaluate(parse("cot(0)")).ok());
  EXPECT_NEAR(*value_at(parse("sec(x)"), 1.0), 1 / std::cos(1.0), 1e-14);
  EXPECT_NEAR(*value_at(parse("csc(x)"), 0.5), 1 / std::sin(0.5), 1e-14);
  // 2.0 lies beyond π/2, so cot is negative here and a lost sign would show.
  EXPECT_NEAR(*value_at(parse("cot(x)"), 2.0), std::cos(2.0) / std::sin(2.0), 1e-14);
}

TEST(ClosedSums, ConstantAndGeometricSummands) {
  const Symbol n_var("n");
  const Expression m = Expression::symbol("m");
  struct Case {
    const char* summand;
    Expression start, end;
    const char* sum;
  };
  // Both bounds are included: 2^n over 1 … 10 gives 2^11 - 2 = 2046. In the last case the ratio is
  // 3^2 = 9, so six terms give (9^6 - 1)/8 = 66430.
  const Case cases[] = {
      {"1", num(1), num(10), "10"},
      {"2^n", num(1), num(10), "2046"},
      {"2^(-n)", num(1), num(10), "1023/1024"},
      {"(-1)^n", num(0), num(5), "0"},
      {"3^(2*n)", num(0), num(5), "66430"},
  };
  for (const Case& c : cases)
    EXPECT_EXPR(finite_sum(parse(c.summand), n_var, c.start, c.end), canon(c.sum)) << c.summand;
  // With a symbolic upper bound the closed form is checked by putting in m = 10 afterwards: 2^11 -
  // 1 = 2047.
  const Expression symbolic = finite_sum(parse("2^n"), n_var, num(0), m);
  EXPECT_EXPR(substitute(symbolic, VariableMap{{"m", num(10)}}).simplify(), num(2047));
  // A ratio of 1, or one that is not an exact number, is no geometric sum.
  for (const char* text : {"1^n", "x^n", "2.5^n"}) {
    const Expression s = parse(text);
    const Expression sum = finite_sum(s, n_var, num(1), m);
    // Starting at 1 makes the number of terms m, so 1^n may also come back as plain m.
    EXPECT_TRUE(sum.is_function("finite_sum") || sum == m) << text << ": " << sum.fmt_debug();
  }
}

}  // namespace
}  // namespace calculus_test
