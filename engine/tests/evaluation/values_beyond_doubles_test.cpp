#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/evaluation/exact.hpp"
#include "core/evaluation/numeric.hpp"
#include "shared/builders.hpp"
#include "shared/parse.hpp"

using namespace quorvane;

namespace {

using test_support::call;
using test_support::canon;
using test_support::num;
using test_support::parse;
using test_support::raw_add;
using test_support::raw_mul;
using test_support::raw_pow;

// Functions of exact arguments whose values overflow or underflow the
// doubles stay calls, so the exact rules meet them.
TEST(ValuesBeyondDoubles, ExactRulesMeetTheKeptCalls) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"sin(10^(-330))/sin(10^(-330))", "1"},
      {"tan(10^(-400))/tan(10^(-400))", "1"},
      {"exp(-800)/exp(-800)", "1"},
      {"exp(800)/exp(800)", "1"},
      {"exp(-800)*exp(800)", "1"},
      {"exp(1000)*exp(-1000)", "1"},
      {"exp(800)*exp(-800)*x", "x"},
      {"exp(800) - exp(800)", "0"},
      {"2*cosh(900) - cosh(900) - cosh(900)", "0"},
      {"csc(10^(-400))/csc(10^(-400))", "1"},
  };
  for (const auto& c : cases) EXPECT_EXPR(canon(c.text), canon(c.expected)) << c.text;

  // ≈ 1 but not 1: the product stays exact rather than becoming 0.
  const Expression scaled = canon("sin(10^(-330))*10^330");
  ASSERT_TRUE(scaled.is_mul()) << scaled.fmt_debug();
  EXPECT_TRUE(scaled.operands()[1].is_function("sin"));
}

// Values the doubles hold still become Floats; a Float argument gives its
// IEEE value, infinity and zero included.
TEST(ValuesBeyondDoubles, ValuesWithinTheDoublesAndOfFloatsStillFold) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"2*exp(700)", 2 * std::exp(700.0)},
      {"exp(-708)", std::exp(-708.0)},
      {"sin(10^(-300))", 1e-300},
      {"exp(800.0)", INFINITY},
      {"exp(-800.0)", 0.0},
  };
  for (const auto& c : cases) {
    const Expression e = canon(c.text);
    ASSERT_TRUE(e.is_float()) << c.text << ": " << e.fmt_debug();
    EXPECT_EQ(e.float_value(), c.expected) << c.text;
  }
}

// ---- The class: random exact arguments of functions whose double
// overflows or underflows, against values computed here.

struct Draw {
  Expression call;  // f(a), as written
  double ieee;      // its value in the doubles
};

Expression power_of_ten(int k) { return raw_pow(num(10), num(k)); }

// The double nearest 10^k, as the C library reads the decimal.
double nearest_power_of_ten(int k) { return std::strtod(("1e" + std::to_string(k)).c_str(), nullptr); }

Draw draw(std::mt19937& rng) {
  const auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int k = in(0, 1) == 0 ? in(308, 340) : in(341, 2000);
  const int past_exp = std::max(k, 710), past_sinh = std::max(k, 711);
  switch (in(0, 7)) {
    case 0: return {call("exp", {num(past_exp)}), INFINITY};
    case 1: return {call("exp", {num(-(past_exp - 1))}), std::exp(-static_cast<double>(past_exp - 1))};
    case 2: return {call("cosh", {num(past_sinh)}), INFINITY};
    case 3: return {call("sinh", {num(-past_sinh)}), -INFINITY};
    case 4: return {call("erfc", {num(std::max(k / 10, 28))}), 0.0};
    // Below the smallest normal double, sin and tan of 10^-k round as 10^-k
    // does, and csc of it overflows.
    case 5: return {call("sin", {power_of_ten(-k)}), nearest_power_of_ten(-k)};
    case 6: return {call("tan", {power_of_ten(-k)}), nearest_power_of_ten(-k)};
    default: return {call("csc", {power_of_ten(-std::max(k, 309))}), INFINITY};
  }
}

// The same double, NaN matching NaN.
void expect_same_double(double actual, double expected, const std::string& context) {
  if (std::isnan(expected)) EXPECT_TRUE(std::isnan(actual)) << context << ": " << actual;
  else EXPECT_EQ(actual, expected) << context;
}

TEST(ValuesBeyondDoubles, RandomCallsCancelExactlyAndEvaluateAsTheDoublesDo) {
  std::mt19937 rng(20261217);
  for (int round = 0; round < 120; ++round) {
    const Draw f = draw(rng), g = draw(rng);
    const std::string context = f.call.fmt_debug() + " and " + g.call.fmt_debug();

    const Expression alone = f.call.simplify();
    EXPECT_TRUE(alone.is_function()) << context << ": " << alone.fmt_debug();
    EXPECT_EXPR(raw_mul({f.call, raw_pow(f.call, num(-1))}).simplify(), num(1)) << context;
    EXPECT_EXPR(raw_add({f.call, raw_mul({num(-1), f.call})}).simplify(), num(0)) << context;
    EXPECT_EXPR(raw_mul({f.call, g.call, raw_pow(f.call, num(-1))}).simplify(), g.call.simplify()) << context;

    // The evaluation keeps the value of the whole in the doubles.
    const auto value = evaluate_to_f64(f.call);
    ASSERT_TRUE(value.ok()) << context;
    expect_same_double(*value, f.ieee, context);
    const auto product = evaluate_to_f64(raw_mul({f.call, g.call}));
    ASSERT_TRUE(product.ok()) << context;
    expect_same_double(*product, f.ieee * g.ieee, context + " product");
    const auto difference = evaluate_to_f64(raw_add({f.call, raw_mul({num(-1), g.call})}));
    ASSERT_TRUE(difference.ok()) << context;
    // A difference within 1e-10 of zero is zero.
    const double expected = f.ieee - g.ieee;
    expect_same_double(*difference, std::fabs(expected) < 1e-10 ? 0.0 : expected, context + " difference");

    // A value the doubles lost (0 or ∞) times an exact power of ten beyond
    // them is the IEEE product, never the exact factor absorbed into 0.
    if (f.ieee != 0 && std::isfinite(f.ieee)) continue;
    const int k = round % 2 ? std::uniform_int_distribution<int>(309, 2000)(rng) : -std::uniform_int_distribution<int>(325, 2000)(rng);
    const double power_as_double = k > 0 ? INFINITY : 0.0;
    const Expression scaled = raw_mul({f.call, raw_pow(num(10), num(k))});
    const std::string scaled_context = context + " times 10^" + std::to_string(k);
    const auto as_double = evaluate_to_f64(scaled);
    ASSERT_TRUE(as_double.ok()) << scaled_context;
    expect_same_double(*as_double, f.ieee * power_as_double, scaled_context);
    const auto numeric = eval_numeric(scaled);
    ASSERT_TRUE(numeric.ok() && numeric->is_float()) << scaled_context;
    expect_same_double(numeric->float_value(), f.ieee * power_as_double, scaled_context + " (numeric)");
  }
  // exp(a)·exp(-a) is 1 on both sides of the range.
  for (int round = 0; round < 40; ++round) {
    const int k = std::uniform_int_distribution<int>(709, 5000)(rng);
    const Expression pair = raw_mul({call("exp", {num(k)}), call("exp", {num(-k)})});
    EXPECT_EXPR(pair.simplify(), num(1)) << k;
    const auto value = evaluate_to_f64(pair);
    ASSERT_TRUE(value.ok()) << k;
    // ∞ times the double of exp(-k): a subnormal up to k = 744, then 0.
    expect_same_double(*value, std::exp(double(k)) * std::exp(-double(k)), std::to_string(k));
  }
}

}  // namespace
