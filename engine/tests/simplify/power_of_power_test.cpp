/*
 * Checks that simplifying a power of a power keeps its complex principal value. Seeded random
 * triples of base, inner exponent and outer exponent are valued with std::complex arithmetic, and
 * the tree that simplify_power returns goes through the same recursive evaluator, so the two sides
 * can be compared as numbers. A second, fixed set of cases looks at the tree itself: where the
 * inner power must stay nested and where the exponents may be multiplied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>

#include "builders.hpp"
#include "core/expression_data.hpp"
#include "simplify/powers.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using Complex = std::complex<double>;

const Expression I = Expression::i();
const Expression kE = Expression::e();
const Expression kPi = Expression::pi();
// With y negative, a symbol also serves as a base off the positive axis: its principal logarithm
// is ln 1.25 + πi, while that of x is real.
constexpr double kX = 3.5, kY = -1.25;

// The principal value of the nodes these canonical powers are built from,
// with x and y at kX and kY; none for a node outside them.
std::optional<Complex> value(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: return Complex(e.number().to_float());
    case ExprKind::Symbol:
      if (e.symbol_name() == "x") return Complex(kX);
      if (e.symbol_name() == "y") return Complex(kY);
      return std::nullopt;
    case ExprKind::Constant:
      if (e.is_constant(MathConstant::E)) return Complex(std::numbers::e);
      if (e.is_constant(MathConstant::Pi)) return Complex(std::numbers::pi);
      if (e.is_constant(MathConstant::I)) return Complex(0, 1);
      return std::nullopt;
    case ExprKind::Add:
    case ExprKind::Mul: {
      Complex total = e.is_add() ? 0.0 : 1.0;
      for (const Expression& operand : e.operands()) {
        auto v = value(operand);
        if (!v) return std::nullopt;
        total = e.is_add() ? total + *v : total * *v;
      }
      return total;
    }
    case ExprKind::Pow: {
      auto b = value(e.base()), x = value(e.exponent());
      if (!b || !x) return std::nullopt;
      // std::log gives the principal branch, with its imaginary part within ±π. For (-3)^(1/2) the
      // exponent is (1.0986 + πi)/2, and exp turns it into about 1.732i.
      return std::exp(*x * std::log(*b));
    }
    case ExprKind::Complex: {
      auto re = value(e.complex_data().real), im = value(e.complex_data().imag);
      if (!re || !im) return std::nullopt;
      return *re + Complex(0, 1) * *im;
    }
    case ExprKind::Function:
      if (e.function_args().size() == 1) {
        auto a = value(e.function_args()[0]);
        if (!a) return std::nullopt;
        if (e.is_function("exp")) return std::exp(*a);
        if (e.is_function("sqrt")) return std::sqrt(*a);
        if (e.is_function("sin")) return std::sin(*a);
        if (e.is_function("cos")) return std::cos(*a);
      }
      return std::nullopt;
    default: return std::nullopt;
  }
}

// The canonical (a^c)^e has the principal value exp(e·log(exp(c·log a))),
// for real and complex c, positive and other bases, and rational e. The
// branch cut itself is left out: rounding decides the side there.
TEST(PowerOfPower, CanonicalFormKeepsThePrincipalValue) {
  std::mt19937_64 rng(20261217);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
  // Numerators run from -range to range, denominators from 1 to 4. Drawing q in its own statement
  // fixes the order of the draws, which call arguments would leave open.
  auto small_rational = [&](int range) {
    const int q = 1 + pick(4);
    return Expression::rational(pick(2 * range + 1) - range, q);
  };
  const Expression x = sym("x"), y = sym("y");
  const std::vector<Expression> bases = {num(2), num(5), rat(3, 2), kE, kPi, flt(2.5), num(-3), flt(-0.75),
                                         x,      y,      raw_add({num(1), I})};
  auto exponent_c = [&]() -> Expression {
    switch (pick(10)) {
      case 0: return small_rational(9);
      case 1: return flt((pick(8001) - 4000) / 1000.0);
      case 2: return x;
      case 3: return raw_mul({small_rational(4), y});
      case 4: return raw_mul({num(pick(9) - 4), I});
      case 5: return raw_mul({small_rational(4), kPi, I});
      case 6: return raw_mul({I, x});
      case 7: return raw_add({small_rational(3), raw_mul({small_rational(3), I})});
      case 8: return raw_add({x, raw_mul({small_rational(2), I, y})});
      default: return small_rational(1);
    }
  };
  int checked = 0;
  for (int round = 0; round < 3000; ++round) {
    const Expression a = bases[static_cast<std::size_t>(pick(static_cast<int>(bases.size())))];
    const Expression c = exponent_c();
    const Expression e = pick(4) == 0 ? num(pick(7) - 3) : small_rational(7);
    const auto av = value(a), cv = value(c), ev = value(e);
    ASSERT_TRUE(av && cv && ev);
    if (*av == 0.0) continue;
    const Complex inner = std::exp(*cv * std::log(*av));
    if (std::abs(inner) < 1e-12 || std::abs(inner) > 1e12) continue;
    // Next to the negative real axis a rounding error can flip the argument from π to -π; with an
    // outer exponent of 1/2 that would reverse the sign of the expected value.
    if (std::abs(std::abs(std::arg(inner)) - std::numbers::pi) < 1e-6) continue;
    const Complex expected = std::exp(*ev * std::log(inner));

    const Expression canonical = simplify_power(Expression::raw_pow(a, c), e);
    const std::string what = "(" + a.fmt_debug() + ")^(" + c.fmt_debug() + ") to " + e.fmt_debug() + " gave " +
                             canonical.fmt_debug();
    const auto got = value(canonical);
    ASSERT_TRUE(got) << what;
    // The tolerance is relative above magnitude 1 and absolute below it: an expected 1e6 may be
    // off by 0.01, an expected 0.001 by 1e-8.
    EXPECT_LE(std::abs(*got - expected), 1e-8 * std::max(1.0, std::abs(expected))) << what;
    ++checked;
  }
  // Skipped rounds are not counted, so this fails when too few of the 3000 draws reach the
  // comparison.
  EXPECT_GT(checked, 2000);
}

// The cases users met, and the rule where it holds.
TEST(PowerOfPower, ExponentsMultiplyOnlyWhereThatIsThePrincipalValue) {
  const Expression x = sym("x");
  // The imaginary part 4 exceeds π: e^(4i) has argument 4 - 2π ≈ -2.283 and principal root
  // exp(-1.142i), while halving the exponent would give exp(2i), its negative.
  const Expression four_i = raw_mul({num(4), I});
  // e^(2πi) is 1 and so is its root, but the halved exponent would give e^(πi) = -1.
  const Expression two_pi_i = raw_mul({num(2), kPi, I});
  const Expression i_x = raw_mul({I, x});
  for (const Expression& c : {four_i, two_pi_i, i_x}) {
    const Expression p = simplify_power(Expression::raw_pow(kE, c), rat(1, 2));
    ASSERT_TRUE(p.is_pow()) << p.fmt_debug();
    EXPECT_TRUE(p.base().is_pow()) << p.fmt_debug();
  }
  // A real exponent over e, and an integer outer exponent over any base.
  EXPECT_EQ(simplify_power(Expression::raw_pow(kE, x), rat(1, 2)).fmt_debug(),
            Expression::raw_pow(kE, mul({rat(1, 2), x})).fmt_debug());
  // The logarithm of e^(4i) differs from 4i by a whole multiple of 2πi; three times that is still
  // one, so exp does not see it and 3·4i = 12i holds.
  EXPECT_EQ(simplify_power(Expression::raw_pow(kE, four_i), num(3)).fmt_debug(),
            Expression::raw_pow(kE, mul({num(12), I})).fmt_debug());
}

}  // namespace
