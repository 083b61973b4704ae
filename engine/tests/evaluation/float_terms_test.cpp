#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"
#include "shared/builders.hpp"
#include "shared/parse.hpp"
#include "simplify/term_reader.hpp"

using namespace quorvane;

namespace {

using test_support::parse;

// The value of a substituted expression read as a double: numbers, powers,
// sums, products and sin or cos of a number (sin(1) stays exact); NaN for
// anything else.
double value_of(const Expression& e) {
  if (e.is_number()) return e.number().to_float();
  if (e.is_function() && e.function_args().size() == 1 && e.function_args()[0].is_number()) {
    const double v = e.function_args()[0].number().to_float();
    if (e.is_function("sin")) return std::sin(v);
    if (e.is_function("cos")) return std::cos(v);
  }
  if (e.is_pow()) return std::pow(value_of(e.base()), value_of(e.exponent()));
  double v = e.is_mul() ? 1.0 : 0.0;
  if (!e.is_add() && !e.is_mul()) return NAN;
  for (const Expression& part : e.operands()) v = e.is_mul() ? v * value_of(part) : v + value_of(part);
  return v;
}

VariableMap at(const char* name, double v) { return VariableMap{{name, Expression::floating(v)}}; }

// A sum substituted whole against its terms valued one by one in doubles,
// each of a term's factors substituted on its own: only a term whose whole
// value lies below the 1e-10 tolerance may be dropped, however small the
// partial products of its factors are.
void expect_sum_of_terms(const Expression& sum, const VariableMap& point, const std::string& context) {
  ASSERT_TRUE(sum.is_add()) << context;
  double terms = 0.0, magnitude = 0.0;
  for (const Expression& term : sum.operands()) {
    double t = 1.0;
    for (const Expression& factor : flat_factors(term)) t *= value_of(substitute(factor, point));
    ASSERT_FALSE(std::isnan(t)) << context << " term " << term.fmt_debug();
    terms += t;
    magnitude += std::fabs(t);
  }
  const double whole = value_of(substitute(sum, point));
  const double dropped = 1e-10 * static_cast<double>(sum.operands().size());
  EXPECT_NEAR(whole, terms, 1e-9 * magnitude + dropped) << context;
}

TEST(FloatTerms, ZeroRuleJudgesTheFinishedCoefficient) {
  const Expression sum = parse("1225*x^34*sin(35*x) + 1225*x^35*cos(35*x)").simplify();
  EXPECT_NEAR(value_of(substitute(sum, at("x", 0.5))), -6.17429e-8, 1e-12);
  const VariableMap zw{{"z", Expression::floating(1.5)}, {"w", Expression::floating(1.8)}};
  EXPECT_NEAR(value_of(substitute(parse("2*z*w^(-40) + 3*z*w^(-40)"), zw)), 4.6149e-10, 1e-14);
  auto numeric = eval_numeric(substitute(parse("2*z*w^(-40)"), zw));
  ASSERT_TRUE(numeric.ok());
  EXPECT_NEAR(numeric.value().float_value(), 1.8459e-10, 1e-14);
  // The finished coefficient itself below 1e-10 is zero: 1.5·1.8^-40.
  EXPECT_EQ(substitute(parse("z*w^(-40)"), zw), Expression::integer(0));
}

TEST(FloatTerms, SumsAndTheirDerivativesAgreeWithTheirTerms) {
  const Symbol x("x");
  for (int k : {1, 5, 20, 35, 100, 300, 600}) {
    const std::string n = std::to_string(k), m = std::to_string(k + 1);
    const Expression sum = parse(n + "*x^" + n + "*sin(" + n + "*x) + " + m + "*x^" + m + "*sin(" + m + "*x) + cos(x)^" +
                                 n + "/(x + " + n + ") + cos(x)^" + m + "/(x + " + m + ")")
                               .simplify();
    const Expression slope = derivative(sum, x);
    for (double point : {0.5, 0.9, 1.3, 1.7}) {
      const std::string context = "k = " + n + ", x = " + std::to_string(point);
      expect_sum_of_terms(sum, at("x", point), context);
      expect_sum_of_terms(slope, at("x", point), context + " (derivative)");
    }
  }
}

}  // namespace
