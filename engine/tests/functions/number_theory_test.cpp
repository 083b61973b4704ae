/*
 * Checks integer evaluators (primality, modulo, lcm), polynomial degree, and the simplification of
 * square roots and absolute values. Each test lists results beside expected expressions and
 * compares them in a loop; an input an evaluator cannot settle is expected back as a call under
 * its own name. Many rows sit at the ends of the 64-bit range, where the result must either avoid
 * an overflowing intermediate or widen to a big integer.
 */
#include <gtest/gtest.h>

#include "functions/number_theory_eval/primality.hpp"
#include "functions/number_theory_eval/root_and_magnitude.hpp"
#include "support.hpp"

namespace quorvane {
namespace {

using namespace functions_test;

// The answer is Integer 1 or 0, with negatives, 0 and 1 counted as not prime. Composites were
// picked to defeat shortcuts: 561 is 3·11·17, and the square of 2^31 - 1 has no factor smaller
// than 2^31 - 1, so a search for small divisors would miss it.
TEST(NumberTheoryEvaluators, Primality) {
  const struct {
    std::int64_t n;
    std::int64_t prime;
  } cases[] = {
      {0, 0}, {1, 0}, {2, 1}, {3, 1}, {9, 0}, {25, 0}, {-7, 0}, {37, 1}, {41, 1},
      {561, 0},                      // Carmichael
      {3215031751, 0},               // strong pseudoprime to the bases 2, 3, 5 and 7
      {3825123056546413051, 0},      // strong pseudoprime to the first nine prime bases
      {4294967291, 1},               // largest prime below 2^32
      {9223372036854775783, 1},      // largest prime below 2^63
      {INT64_MAX, 0}, {INT64_MIN, 0},
      {4611686014132420609, 0},     // (2^31 - 1)^2
  };
  for (const auto& c : cases) EXPECT_EQ(ev::isprime(E::integer(c.n)), E::integer(c.prime)) << c.n;
  // A Float is not treated as an integer even when its value is whole.
  EXPECT_EQ(ev::isprime(E::floating(7.0)), call("isprime", {E::floating(7.0)}));
  // This prime lies above INT64_MAX and does not fit the table's signed column, so the unsigned
  // routine is called directly.
  EXPECT_TRUE(numeric::is_prime_u64(18446744073709551557ull));  // largest 64-bit prime
}

// The remainder takes the sign of the dividend: -7 = -2·3 - 1 gives -1, and 7 by -3 gives 1. Mixed
// Integer and Float operands, a zero divisor and the tiny divisor 1e-11 leave the call in place.
// INT64_MIN by -1 needs care because its quotient 2^63 overflows int64, although the remainder is
// 0. For lcm, 2^32 and 2^33 give 2^33 even though their product 2^65 would overflow, and INT64_MAX
// with its neighbour is coprime, so the full product is expected.
TEST(NumberTheoryEvaluators, ModuloAndLcm) {
  const struct {
    E actual, expected;
  } cases[] = {
      {ev::modulo(E::integer(-7), E::integer(3)), E::integer(-1)},
      {ev::modulo(E::integer(7), E::integer(-3)), E::integer(1)},
      {ev::modulo(E::integer(7), E::integer(0)), call("mod", {E::integer(7), E::integer(0)})},
      {ev::modulo(E::floating(7.5), E::floating(2.0)), E::floating(1.5)},
      {ev::modulo(E::integer(7), E::floating(2.0)), call("mod", {E::integer(7), E::floating(2.0)})},
      {ev::modulo(E::floating(7.5), E::floating(1e-11)), call("mod", {E::floating(7.5), E::floating(1e-11)})},
      {ev::modulo(E::integer(INT64_MIN), E::integer(-1)), E::integer(0)},
      {ev::modulo(E::integer(INT64_MIN), E::integer(INT64_MAX)), E::integer(-1)},
      {ev::lcm(E::integer(4), E::integer(6)), E::integer(12)},
      {ev::lcm(E::integer(-4), E::integer(6)), E::integer(12)},
      {ev::lcm(E::integer(0), E::integer(5)), E::integer(0)},
      {ev::lcm(E::integer(std::int64_t{1} << 32), E::integer(std::int64_t{1} << 33)), E::integer(std::int64_t{1} << 33)},
      {ev::lcm(E::integer(INT64_MIN), E::integer(3)), big("27670116110564327424")},
      {ev::lcm(E::integer(INT64_MAX), E::integer(INT64_MAX - 1)), big("85070591730234615838173535747377725442")},
      {ev::lcm(E::symbol("x"), E::integer(2)), call("lcm", {E::symbol("x"), E::integer(2)})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.expected.fmt_debug();
}

// The degree is the highest exponent of x among the terms, so 3·x²·y + x gives 2, and the exponent
// may be a fraction or a symbol. A number has degree 0, but a lone y stays a call, as does the
// unexpanded power (x + 1)². A matrix symbol named x is a different symbol from the scalar x. In
// the big row, twice 2^63 - 1 is 2^64 - 2.
TEST(PolynomialEvaluators, Degree) {
  const Symbol x("x");
  const E X(x), Y = E::symbol("y");
  // ev::degree takes the variable as a Symbol, while the expected calls need it as an expression,
  // hence both x and X.
  const auto deg = [&](const E& p) { return ev::degree(p, x); };
  const struct {
    E actual, expected;
  } cases[] = {
      {deg(E::raw_add({E::raw_mul({E::integer(3), E::raw_pow(X, E::integer(2)), Y}), X})), E::integer(2)},
      {deg(Y), call("degree", {Y, X})},
      {deg(E::raw_add({E::raw_pow(X, E::integer(2)), call("sin", {X})})), E::integer(2)},
      {deg(E::integer(5)), E::integer(0)},
      {deg(E::raw_pow(E::raw_add({X, E::integer(1)}), E::integer(2))),
       call("degree", {E::raw_pow(E::raw_add({X, E::integer(1)}), E::integer(2)), X})},
      {deg(E::raw_pow(X, E::rational(1, 2))), E::rational(1, 2)},
      {deg(E::raw_pow(X, Y)), Y},
      {ev::degree(E::symbol(Symbol::matrix("x")), x), call("degree", {E::symbol(Symbol::matrix("x")), X})},
      // Degrees add beyond 64 bits without overflow.
      {deg(E::raw_mul({E::raw_pow(X, E::integer(INT64_MAX)), E::raw_pow(X, E::integer(INT64_MAX))})),
       big("18446744073709551614")},
      {ev::roots(E::raw_add({X, E::integer(1)}), x), call("roots", {E::raw_add({X, E::integer(1)}), X})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.expected.fmt_debug();
}

// Even powers leave the root with half the exponent, and an absolute value is needed when that
// half is odd: x⁴ gives x², but x⁶ gives |x|³. Thus the root of 4·x²·y becomes 2·|x|·sqrt(y). An
// odd power stays whole, and 8 is not split into 2·sqrt(2). simplify_abs drops a factor -1 and
// distributes over a product, leaving abs(2) as a call; applied to an existing abs it changes
// nothing.
TEST(RootAndMagnitude, SimplifySqrtAndAbs) {
  const E X = E::symbol("x"), Y = E::symbol("y");
  const auto abs_of = [](E e) { return call("abs", {std::move(e)}); };
  const struct {
    E actual, expected;
  } cases[] = {
      {ev::simplify_sqrt(E::raw_mul({E::integer(4), E::raw_pow(X, E::integer(2)), Y})),
       E::mul({E::integer(2), abs_of(X), call("sqrt", {E::mul({Y})})})},
      {ev::simplify_sqrt(E::raw_pow(X, E::integer(4))), E::pow(X, E::integer(2))},
      // The root of a square is never negative: |x|^3, |x|^-1.
      {ev::simplify_sqrt(E::raw_pow(X, E::integer(6))), E::pow(abs_of(X), E::integer(3))},
      {ev::simplify_sqrt(E::raw_pow(X, E::integer(-2))), E::pow(abs_of(X), E::integer(-1))},
      {ev::simplify_sqrt(E::raw_pow(X, E::integer(2))), abs_of(X)},
      {ev::simplify_sqrt(E::raw_pow(X, E::integer(3))), call("sqrt", {E::raw_pow(X, E::integer(3))})},
      {ev::simplify_sqrt(E::integer(8)), call("sqrt", {E::integer(8)})},
      {ev::simplify_sqrt(E::integer(-4)), E::mul({E::integer(2), E::i()})},
      {ev::simplify_sqrt(E::raw_mul({X, Y})), call("sqrt", {E::mul({X, Y})})},
      {ev::simplify_sqrt(call("sqrt", {X})), call("sqrt", {X})},
      {ev::simplify_abs(E::raw_mul({E::integer(-1), X})), abs_of(X)},
      {ev::simplify_abs(E::raw_pow(X, E::integer(2))), E::pow(X, E::integer(2))},
      {ev::simplify_abs(E::raw_mul({E::integer(2), X})), E::mul({abs_of(E::integer(2)), abs_of(X)})},
      {ev::simplify_abs(E::integer(INT64_MIN)), big("9223372036854775808")},
      {ev::simplify_abs(abs_of(X)), abs_of(X)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.expected.fmt_debug();
  // The comparison with one tolerates a small Float error, here 1e-11.
  EXPECT_TRUE(ev::is_one(E::floating(1.00000000001)));
  // The two-argument mpq_class constructor does not reduce its fraction, so this starts from an
  // unreduced 3/3.
  EXPECT_TRUE(ev::is_one(E::big_rational(mpq_class(3, 3))));
  // A call whose value would be 1 does not count, because it is not a number.
  EXPECT_FALSE(ev::is_one(call("sqrt", {E::integer(1)})));
}

}  // namespace
}  // namespace quorvane
