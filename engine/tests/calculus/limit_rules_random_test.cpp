// Random limits checked against rules that fix their value: the leading
// terms of polynomials and rational functions at ±∞, the poles of tan,
// cot, sec and csc at multiples of π/2, and the limit through the real
// domain where the function is real on one side only.
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "calculus/limits/limits.hpp"
#include "numeric_approach.hpp"

namespace calculus_test {
namespace {

const Expression kPlusInfinity = Expression::infinity();

bool same_value(const Expression& got, const Expression& expected) {
  if (is_signed_infinity(got) || is_signed_infinity(expected))
    return is_signed_infinity(got) && is_signed_infinity(expected) && numeric_sign(got) == numeric_sign(expected);
  return test_zero(Expression::sub(got, expected)) == ZeroTest::Zero;
}

bool decided(const Expression& l) { return !l.is_function("limit") && !l.is_function("limit_directed"); }

int pick(std::mt19937& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

// A polynomial of the given degree with coefficients in −5 … 5 and a
// nonzero leading one, as text; its leading coefficient.
std::string random_polynomial(std::mt19937& rng, int degree, int& leading) {
  std::string text = "(";
  for (int k = 0; k <= degree; ++k) {
    int c = pick(rng, -5, 5);
    if (k == degree && c == 0) c = pick(rng, 0, 1) ? 1 : -1;
    text += (k ? " + " : "") + std::string("(") + std::to_string(c) + ")*x^" + std::to_string(k);
    leading = c;
  }
  return text + ")";
}

TEST(LimitRules, PolynomialsAndRationalFunctionsFollowTheirLeadingTerms) {
  std::mt19937 rng(20261217);
  for (int trial = 0; trial < 300; ++trial) {
    int a = 0, b = 1;
    const int p = pick(rng, 0, 6);
    const int q = trial % 3 == 0 ? 0 : pick(rng, 0, 6);
    const std::string numerator = random_polynomial(rng, p, a);
    const std::string text = q == 0 && trial % 3 == 0 ? numerator : numerator + "/" + random_polynomial(rng, q, b);
    const Expression f = parse(text);
    for (int side : {1, -1}) {
      // a·x^p / (b·x^q) for x → ±∞.
      Expression expected = num(0);
      if (p == q) expected = Expression::rational(a, b);
      if (p > q) expected = signed_infinity((a * b > 0 ? 1 : -1) * ((p - q) % 2 != 0 ? side : 1));
      const Expression l = side > 0 ? limit_at_infinity(f, x_var) : limit_at_negative_infinity(f, x_var);
      EXPECT_TRUE(same_value(l, expected)) << text << " at " << side << "∞ gave " << l.fmt_debug();
    }
  }
}

TEST(LimitRules, CircularFunctionsAtMultiplesOfHalfPi) {
  std::mt19937 rng(20261218);
  const char* kNames[] = {"tan", "cot", "sec", "csc"};
  const int kPowers[] = {1, 2, 3, -1};
  for (const char* name : kNames) {
    for (int k = -6; k <= 6; ++k) {
      // c·f(x)^n at k·π/2 with a random sign and power.
      const int c = pick(rng, 1, 3) * (pick(rng, 0, 1) ? 1 : -1);
      const int n = kPowers[pick(rng, 0, 3)];
      const std::string text = std::to_string(c) + "*" + name + "(x)^(" + std::to_string(n) + ")";
      const Expression f = parse(text);
      const Expression point = parse(std::to_string(k) + "*pi/2");
      const double at = k * std::numbers::pi / 2;
      Expression sides[2];
      for (int s = 0; s < 2; ++s) {
        const LimitDirection direction = s == 0 ? LimitDirection::Left : LimitDirection::Right;
        sides[s] = limit_directed(f, x_var, point, direction);
        ASSERT_TRUE(decided(sides[s])) << text << " at " << k << "·π/2 from side " << s;
        EXPECT_TRUE(agrees(f, at, s == 0 ? -1 : 1, sides[s]))
            << text << " at " << k << "·π/2 from side " << s << " gave " << sides[s].fmt_debug();
      }
      // Two-sided: a value exactly where the sides agree.
      const Expression both = limit_at_point(f, x_var, point);
      if (same_value(sides[0], sides[1])) {
        EXPECT_TRUE(same_value(both, sides[0])) << text << " at " << k << "·π/2 gave " << both.fmt_debug();
      } else {
        EXPECT_FALSE(decided(both)) << text << " at " << k << "·π/2 gave " << both.fmt_debug();
      }
    }
  }
}

// Forms in u, real only for u > 0, each with a finite limit at u = 0.
const char* kOneSidedForms[] = {
    "u^N*ln(u)", "u^u",          "abs(ln(u))^u", "C*sqrt(u) + x^2", "(1 + u)^(1/sqrt(u))", "sqrt(u)*ln(u)",
    "exp(-1/sqrt(u))", "sqrt(u)/ln(C*u)", "sin(u)*ln(u)", "arcsin(1 - u)", "u^((2*N - 1)/2)*cos(x)",
};

std::string with(std::string text, const std::string& name, const std::string& value) {
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
    text.replace(at, name.size(), value);
  return text;
}

TEST(LimitRules, DomainEdgesTakeTheDefinedSide) {
  std::mt19937 rng(20261219);
  const char* kPoints[] = {"0", "1", "-2", "1/2"};
  const double kPointValues[] = {0, 1, -2, 0.5};
  const int kForms = sizeof kOneSidedForms / sizeof kOneSidedForms[0];
  int found = 0, total = 0;
  for (int trial = 0; trial < 120; ++trial) {
    const int p = pick(rng, 0, 3);
    const int side = pick(rng, 0, 1) ? 1 : -1;  // the side where u > 0
    const std::string u = "(" + std::string(side > 0 ? "" : "-") + "(x - (" + kPoints[p] + ")))";
    auto form = [&] {
      std::string text = kOneSidedForms[pick(rng, 0, kForms - 1)];
      text = with(text, "N", std::to_string(pick(rng, 1, 3)));
      text = with(text, "C", std::to_string(pick(rng, 2, 4)));
      return with(text, "u", u);
    };
    const std::string text = "(" + form() + ") + (" + form() + ")*(x^2 + 1)";
    const Expression f = parse(text);
    const Expression point = parse(kPoints[p]);
    const double at = kPointValues[p];
    // The other side is indeed not real.
    ASSERT_FALSE(value_at(f, at - side * 1e-2).has_value()) << text;
    const Expression l = limit_at_point(f, x_var, point);
    ++total;
    if (!decided(l)) continue;
    ++found;
    EXPECT_TRUE(agrees(f, at, side, l)) << text << " gave " << l.fmt_debug();
    const LimitDirection defined = side > 0 ? LimitDirection::Right : LimitDirection::Left;
    EXPECT_TRUE(same_value(limit_directed(f, x_var, point, defined), l)) << text;
  }
  // Every form has its limit; the engine should find nearly all of them.
  EXPECT_GT(found, total * 9 / 10) << found << " of " << total;
}

}  // namespace
}  // namespace calculus_test
