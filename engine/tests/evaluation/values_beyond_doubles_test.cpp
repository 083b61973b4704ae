#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "core/evaluation/exact.hpp"
#include "core/evaluation/numeric.hpp"
#include "shared/builders.hpp"
#include "shared/parse.hpp"
#include "shared/reference_values.hpp"

using namespace quorvane;

namespace {

using test_support::call;
using test_support::canon;
using test_support::num;
using test_support::raw_add;
using test_support::raw_mul;
using test_support::raw_pow;
using test_support::reference;
using test_support::reference_erfc;
using test_support::reference_exp;
using test_support::to_double;

// Functions of exact arguments whose values the doubles lose (past them,
// or below the 1e-10 under which a Float counts as zero) stay calls, so
// the exact rules meet them, and a product that brings them back is its
// Float.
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
      {"exp(-708) - exp(-708)", "0"},
  };
  for (const auto& c : cases) EXPECT_EXPR(canon(c.text), canon(c.expected)) << c.text;

  // Lost values stay exact in their products, whether the Float would
  // underflow or only count as zero.
  for (const char* text : {"3*exp(-708)", "3*exp(-709)", "2*exp(-30)", "2*exp(800)", "exp(800)*10^(-400)"}) {
    const Expression e = canon(text);
    EXPECT_TRUE(e.is_mul()) << text << ": " << e.fmt_debug();
  }
}

// Values the doubles hold above 1e-10 still become Floats; a Float
// argument gives its IEEE value, infinity and zero included.
TEST(ValuesBeyondDoubles, ValuesWithinTheDoublesAndOfFloatsStillFold) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"2*exp(700)", 2 * std::exp(700.0)},
      {"exp(-23)", std::exp(-23.0)},
      {"exp(800.0)", INFINITY},
      {"exp(-800.0)", 0.0},
  };
  for (const auto& c : cases) {
    const Expression e = canon(c.text);
    ASSERT_TRUE(e.is_float()) << c.text << ": " << e.fmt_debug();
    EXPECT_EQ(e.float_value(), c.expected) << c.text;
  }
  for (const Expression& e : {canon("exp(-24)"), canon("exp(-708)"), canon("sin(10^(-300))"), call("erfc", {num(5)}).simplify()})
    EXPECT_TRUE(e.is_function()) << e.fmt_debug();
}

// ---- The class: random exact arguments of functions whose doubles
// overflow, underflow or fall below 1e-10, against values computed here.

struct Draw {
  Expression call;  // f(a), as written
  mpf_class value;  // its value, from the reference series
};

Expression power_of_ten(long k) { return raw_pow(num(10), num(k)); }
mpq_class ten_to(long k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(k)));
  return k >= 0 ? mpq_class(p) : mpq_class(1, p);
}

Draw draw(std::mt19937& rng) {
  const auto in = [&](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); };
  switch (in(0, 8)) {
    case 0: {
      const long a = in(710, 2000);
      return {call("exp", {num(a)}), reference_exp(a)};
    }
    case 1: {
      const long a = -in(24, 2000);
      return {call("exp", {num(a)}), reference_exp(a)};
    }
    case 2: {  // far below the doubles
      const long a = -in(2000, 30000);
      return {call("exp", {num(a)}), reference_exp(a)};
    }
    case 3: {
      const long a = in(711, 2000);
      return {call("cosh", {num(a)}), (reference_exp(a) + reference_exp(-a)) / 2};
    }
    case 4: {
      const long a = in(711, 2000);
      return {call("sinh", {num(-a)}), (reference_exp(-a) - reference_exp(a)) / 2};
    }
    case 5: {
      const long a = in(5, 300);
      return {call("erfc", {num(a)}), reference_erfc(a)};
    }
    // Below 2^-30, sin and tan of x are x to far below the last bit, and
    // csc is 1/x.
    case 6: {
      const long k = in(11, 2000), m = in(1, 999);
      return {call("sin", {raw_mul({num(m), power_of_ten(-k)}).simplify()}), reference(m * ten_to(-k))};
    }
    case 7: {
      const long k = in(11, 2000);
      return {call("tan", {power_of_ten(-k).simplify()}), reference(ten_to(-k))};
    }
    default: {
      const long k = in(309, 2000);
      return {call("csc", {power_of_ten(-k).simplify()}), reference(ten_to(k))};
    }
  }
}

// The decimal exponent of |v|, rounded.
long decimal_exponent(const mpf_class& v) {
  long e = 0;
  const double m = mpf_get_d_2exp(&e, v.get_mpf_t());
  return std::lround((std::log2(std::fabs(m)) + static_cast<double>(e)) * std::log10(2.0));
}

constexpr double kRelativeTolerance = 1e-12;

// The value of e, through every evaluation, against the reference: a
// Float within the normal doubles, its nearest double (a subnormal or
// zero) below them, NumericOverflow beyond them.
void expect_value(const Expression& e, const mpf_class& expected, const std::string& context) {
  const double want = to_double(expected);
  const auto as_double = evaluate_to_f64(e);
  if (!std::isfinite(want)) {
    ASSERT_FALSE(as_double) << context << ": " << *as_double;
    EXPECT_EQ(as_double.error().fmt_debug(), "NumericOverflow { operation: \"f64 conversion\" }") << context;
    return;
  }
  ASSERT_TRUE(as_double) << context << ": " << as_double.error().fmt_debug();
  if (std::fabs(want) < DBL_MIN) {
    EXPECT_NEAR(*as_double, want, 2 * std::numeric_limits<double>::denorm_min()) << context;
    return;
  }
  EXPECT_NEAR(*as_double, want, std::fabs(want) * kRelativeTolerance) << context;
  const auto exact = evaluate(e);
  const auto numeric = eval_numeric(e);
  ASSERT_TRUE(exact && exact->is_float()) << context << ": " << (exact ? exact->fmt_debug() : "an error");
  ASSERT_TRUE(numeric && numeric->is_float()) << context << ": " << (numeric ? numeric->fmt_debug() : "an error");
  EXPECT_NEAR(exact->float_value(), want, std::fabs(want) * kRelativeTolerance) << context;
  EXPECT_NEAR(numeric->float_value(), want, std::fabs(want) * kRelativeTolerance) << context;
  // The canonical product folds it too when the zero rule keeps it.
  if (e.is_mul() && std::fabs(want) >= 1e-10) {
    const Expression simplified = e.simplify();
    ASSERT_TRUE(simplified.is_float()) << context << ": " << simplified.fmt_debug();
    EXPECT_NEAR(simplified.float_value(), want, std::fabs(want) * kRelativeTolerance) << context;
  }
}

TEST(ValuesBeyondDoubles, RandomLostValuesCancelExactlyAndComeBackWithinTheDoubles) {
  std::mt19937 rng(20261217);
  const auto in = [&](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); };
  for (int round = 0; round < 150; ++round) {
    const Draw f = draw(rng), g = draw(rng);
    const std::string context = f.call.fmt_debug() + " and " + g.call.fmt_debug();

    // Alone, the call stays; the exact rules meet it.
    EXPECT_TRUE(f.call.simplify().is_function()) << context << ": " << f.call.simplify().fmt_debug();
    EXPECT_EXPR(raw_mul({f.call, raw_pow(f.call, num(-1))}).simplify(), num(1)) << context;
    EXPECT_EXPR(raw_add({f.call, raw_mul({num(-1), f.call})}).simplify(), num(0)) << context;
    expect_value(f.call, f.value, context + " alone");

    // Scaled by a power of ten near its reciprocal, it lies within the
    // doubles again (or, one round in four, below the normal ones).
    const bool subnormal = round % 4 == 3;
    const long k = -decimal_exponent(f.value) + (subnormal ? -312 - in(0, 10) : in(-3, 3));
    expect_value(raw_mul({f.call, power_of_ten(k)}), f.value * reference(ten_to(k)), context + " times 10^" + std::to_string(k));

    // Beside a Float, whose product with the power of ten alone may pass
    // the doubles or fall to zero.
    expect_value(raw_mul({test_support::flt(2.5), f.call, power_of_ten(k)}), 2.5 * f.value * reference(ten_to(k)),
                 context + " times 2.5 and 10^" + std::to_string(k));

    // Its square and its quotient by another lost value.
    const long k2 = -decimal_exponent(f.value * f.value) + in(-3, 3);
    expect_value(raw_mul({raw_pow(f.call, num(2)), power_of_ten(k2)}), f.value * f.value * reference(ten_to(k2)),
                 context + " squared times 10^" + std::to_string(k2));
    expect_value(raw_mul({f.call, raw_pow(g.call, num(-1))}), f.value / g.value, context + " quotient");
    expect_value(raw_mul({f.call, g.call}), f.value * g.value, context + " product");

    // Their sum, scaled, unless it cancels.
    const mpf_class sum = f.value + g.value;
    if (abs(sum) * (mpz_class(1) << 30) < std::max(abs(f.value), abs(g.value))) continue;
    const long k3 = -decimal_exponent(sum) + in(-3, 3);
    expect_value(raw_mul({raw_add({f.call, g.call}), power_of_ten(k3)}), sum * reference(ten_to(k3)),
                 context + " sum times 10^" + std::to_string(k3));
  }
}

// A Float beside a lost call and an exact number past the doubles (or
// below them): the Float meets the call's value, not the exact number
// alone, in every order of the factors and nested as written.
TEST(ValuesBeyondDoubles, FloatsBesideLostCallsMeetTheirValue) {
  const struct {
    double coefficient;
    long exp_argument;  // of exp, or of the exp divided by when negative_power
    bool negative_power;
    long ten_power;
  } cases[] = {
      {2.5, -1726, false, 429},  // a subnormal total
      {2.5, -1700, false, 750},  // about 10^11.7
      {0.5, 800, false, -400},   // about 1.4e-53, a normal double below 1e-10
      {1.5, -800, false, 340},   // about 5.5e-8
      {2.5, 1726, true, 429},    // 2.5 · 10^429 / exp(1726)
      {-2.5, -1726, false, 429},
  };
  for (const auto& c : cases) {
    const Expression exponential = call("exp", {num(c.exp_argument)});
    const mpf_class exp_value = c.negative_power ? 1 / reference_exp(c.exp_argument) : reference_exp(c.exp_argument);
    const mpf_class value = reference(mpq_class(c.coefficient)) * exp_value * reference(ten_to(c.ten_power));
    const double want = to_double(value);
    std::vector<Expression> factors = {test_support::flt(c.coefficient),
                                       c.negative_power ? raw_pow(exponential, num(-1)) : exponential,
                                       power_of_ten(c.ten_power)};
    std::vector<std::size_t> order = {0, 1, 2};
    // Each order flat, and nested as one product (whose evaluation goes
    // factor by factor, so it is evaluated through its simplification).
    std::vector<Expression> forms;
    do {
      forms.push_back(raw_mul({factors[order[0]], factors[order[1]], factors[order[2]]}));
      forms.push_back(raw_mul({raw_mul({factors[order[0]], factors[order[1]]}), factors[order[2]]}).simplify());
    } while (std::next_permutation(order.begin(), order.end()));
    for (const Expression& e : forms) {
      const std::string context = e.fmt_debug();
      expect_value(e, value, context);
      const Expression simplified = e.simplify();
      EXPECT_EXPR(simplified.simplify(), simplified) << context;
      EXPECT_EXPR(simplified, forms.front().simplify()) << context;
      if (std::fabs(want) >= 1e-10) continue;
      // A lost total stays a product, none of whose numbers is lost.
      ASSERT_TRUE(simplified.is_mul()) << context << ": " << simplified.fmt_debug();
      for (const Expression& f : simplified.operands())
        EXPECT_FALSE(f.is_float() && !(std::isfinite(f.float_value()) && f.float_value() != 0.0)) << context << ": " << simplified.fmt_debug();
    }
  }
  // Without a lost call, a Float times an exact number past the doubles
  // keeps the two apart, and its value is read whole: past the doubles it
  // has no double, and the exact number that brings it back gives 2.5.
  const Expression alone = raw_mul({test_support::flt(2.5), power_of_ten(429)}).simplify();
  ASSERT_TRUE(alone.is_mul()) << alone.fmt_debug();
  EXPECT_EXPR(alone.simplify(), alone);
  EXPECT_FALSE(evaluate_to_f64(alone).ok());
  const Expression back = raw_mul({alone, power_of_ten(-429)}).simplify();
  ASSERT_TRUE(back.is_float()) << back.fmt_debug();
  EXPECT_EQ(back.float_value(), 2.5);
}

// exp(a)·exp(b) for numbers a and b: 1 when b = -a on both sides of the
// range, e^(a + b) wherever that lies, for a up to 10^15.
TEST(ValuesBeyondDoubles, ProductsOfExponentialsAreTheExponentialOfTheSum) {
  std::mt19937 rng(71);
  const auto in = [&](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); };
  for (int round = 0; round < 60; ++round) {
    const long a = (round < 45 ? in(709, 5000) : in(1000000, 1000000000000000)) * (round % 2 ? 1 : -1);
    const long b = -a + in(-40, 40);
    const Expression pair = raw_mul({call("exp", {num(a)}), call("exp", {num(b)})});
    const std::string context = "exp(" + std::to_string(a) + ")·exp(" + std::to_string(b) + ")";
    if (b == -a) {
      EXPECT_EXPR(pair.simplify(), num(1)) << context;
    }
    expect_value(pair, reference_exp(a + b), context);
    expect_value(raw_mul({call("exp", {num(a)}), raw_pow(call("exp", {num(-b)}), num(-1))}), reference_exp(a + b),
                 context + " as a quotient");
  }
}

}  // namespace
