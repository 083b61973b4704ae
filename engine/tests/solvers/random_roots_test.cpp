// Randomized checks of the defining property: every root a solver returns
// makes the equation zero, exactly for exact roots and within 1e-9
// (relative) for float ones; and equations built from known integer roots
// give exactly those roots.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <set>

#include "solving/solvers/exact_roots.hpp"
#include "solving/solvers/linear.hpp"
#include "solving/solvers/polynomial/solver.hpp"
#include "solving/solvers/quadratic.hpp"
#include "core/expression_data.hpp"
#include "support.hpp"
#include "shared/symbols.hpp"

using namespace solver_test;

namespace {

using test_support::x;

// Coefficients run from the constant term upwards, so {6, −5, 1} is 6 − 5x + x². The position is
// the exponent; zeros must be kept as placeholders.
Expression polynomial(const std::vector<std::int64_t>& coefficients) {
  std::vector<Expression> terms;
  for (std::size_t k = 0; k < coefficients.size(); ++k)
    terms.push_back(Expression::mul({num(coefficients[k]), Expression::pow(x, num(static_cast<std::int64_t>(k)))}));
  return Expression::add(terms);
}

// Yields nothing for a float, so that the caller moves on to the check with a tolerance instead of
// treating a rounded root as exact.
std::optional<mpq_class> exact_value(const Expression& e) {
  if (e.is_integer()) return mpq_class(to_mpz(e.integer_value()));
  if (e.is_big_integer()) return mpq_class(e.big_integer_value());
  if (e.is_rational()) return e.rational_value();
  return std::nullopt;
}

// A complex root qualifies only if both parts are floats; one with an exact part gives no value
// and fails in expect_root.
std::optional<std::complex<double>> numeric_value(const Expression& e) {
  if (e.is_float()) return std::complex<double>(e.float_value(), 0.0);
  if (e.is(ExprKind::Complex) && e.complex_data().real.is_float() && e.complex_data().imag.is_float())
    return std::complex<double>(e.complex_data().real.float_value(), e.complex_data().imag.float_value());
  return std::nullopt;
}

// The root makes the polynomial vanish.
void expect_root(const std::vector<std::int64_t>& c, const Expression& root) {
  // Exact roots get no tolerance. The power of the root is carried along with the coefficients:
  // for {6, −5, 1} and the root 2 the sum is 6 − 10 + 4 = 0.
  if (const auto r = exact_value(root)) {
    mpq_class value = 0, power = 1;
    for (std::int64_t k : c) {
      value += to_mpz(k) * power;
      power *= *r;
    }
    EXPECT_EQ(value, 0) << root.fmt_debug() << " of " << polynomial(c).fmt_debug();
    return;
  }
  const auto z = numeric_value(root);
  ASSERT_TRUE(z) << "not a number: " << root.fmt_debug();
  std::complex<double> value = 0, power = 1;
  // Adds up the sizes of the terms before they cancel. Rounding errors grow with these, so a fixed
  // bound would be too strict for large roots; the floor of 1 below keeps the bound from shrinking
  // towards zero.
  double scale = 0;
  for (std::int64_t k : c) {
    value += static_cast<double>(k) * power;
    scale += std::abs(static_cast<double>(k)) * std::abs(power);
    power *= *z;
  }
  EXPECT_LE(std::abs(value), 1e-9 * std::max(scale, 1.0)) << root.fmt_debug() << " of " << polynomial(c).fmt_debug();
}

TEST(RandomRoots, QuadraticsFromIntegerRootsGiveThoseRoots) {
  // A fixed seed repeats the same draws on each run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937_64 rng(18);
  // Wide roots take the arbitrary-precision discriminant, narrow ones the
  // 128-bit one.
  std::uniform_int_distribution<std::int64_t> wide(-2'000'000'000, 2'000'000'000);
  std::uniform_int_distribution<std::int64_t> narrow(-1000, 1000);
  for (int n = 0; n < 1000; ++n) {
    auto& root = n % 2 == 0 ? wide : narrow;
    // Every tenth round repeats the first root to force a double one, which random draws would
    // rarely give. The product stays within 4·10¹⁸ and so fits 64 bits.
    const std::int64_t r = root(rng), s = n % 10 == 0 ? r : root(rng);
    // (x − r)(x − s) = x² − (r + s)·x + r·s
    const SolverResult result = QuadraticSolver().solve(polynomial({r * s, -(r + s), 1}), x_var);
    if (r == s) {
      EXPECT_RESULT(result, single(num(r)));
    } else {
      ASSERT_EQ(result.kind(), SolverResultKind::Multiple);
      // Sets leave the order of the roots open, yet a root returned twice in place of the other
      // would still be noticed.
      const std::set<std::int64_t> expected{r, s};
      std::set<std::int64_t> found;
      for (const Expression& e : result.solutions()) {
        ASSERT_TRUE(e.is_integer()) << e.fmt_debug() << " for roots " << r << ", " << s;
        found.insert(e.integer_value());
      }
      EXPECT_EQ(found, expected);
    }
  }
}

// The double d is the nearest to v: no neighbour of d lies closer, and a
// neighbour as close loses the tie to d's even last bit.
bool is_nearest_double(double d, const mpq_class& v) {
  // A finite double converts to a fraction without rounding, so the distances compared here are
  // exact.
  const mpq_class distance = abs(v - mpq_class(d));
  for (double neighbour : {std::nextafter(d, -INFINITY), std::nextafter(d, INFINITY)}) {
    const mpq_class other = abs(v - mpq_class(neighbour));
    if (other < distance) return false;
    if (other == distance) {
      std::uint64_t bits = 0;
      // Copies the bit pattern to read the last bit of the significand, which decides ties under
      // rounding half to even.
      std::memcpy(&bits, &d, sizeof bits);
      if ((bits & 1) != 0) return false;
    }
  }
  return true;
}

TEST(RandomRoots, QuadraticsWithFractionRootsGiveTheirNearestDoubles) {
  std::mt19937_64 rng(29);
  std::uniform_int_distribution<std::int64_t> denominator(2, 1'000'000);
  std::uniform_int_distribution<std::int64_t> numerator(-1'000'000'000, 1'000'000'000);
  for (int n = 0; n < 500; ++n) {
    const std::int64_t p = denominator(rng), q = numerator(rng), r = denominator(rng), s = numerator(rng);
    // Skips whole-number roots, which would not come back as floats, and equal roots, which would
    // give a single solution: q/p = s/r exactly when q·r = s·p.
    if (q % p == 0 || s % r == 0 || q * r == s * p) continue;
    // (p·x − q)(r·x − s), whose roots are q/p and s/r.
    const SolverResult result = QuadraticSolver().solve(polynomial({q * s, -(p * s + q * r), p * r}), x_var);
    ASSERT_EQ(result.kind(), SolverResultKind::Multiple);
    std::vector<mpq_class> expected{mpq_class(to_mpz(q), to_mpz(p)), mpq_class(to_mpz(s), to_mpz(r))};
    // The two-argument constructor does not reduce the fraction, and GMP arithmetic expects lowest
    // terms with a positive denominator.
    for (mpq_class& v : expected) v.canonicalize();
    for (const Expression& e : result.solutions()) {
      ASSERT_TRUE(e.is_float()) << e.fmt_debug();
      EXPECT_TRUE(is_nearest_double(e.float_value(), expected[0]) || is_nearest_double(e.float_value(), expected[1]))
          << e.fmt_debug() << " for " << q << "/" << p << ", " << s << "/" << r;
    }
  }
}

TEST(RandomRoots, LinearEquationsGiveTheExactQuotient) {
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<std::int64_t> any(std::numeric_limits<std::int64_t>::min(),
                                                   std::numeric_limits<std::int64_t>::max());
  std::uniform_int_distribution<std::int64_t> small(-1000, 1000);
  for (int n = 0; n < 500; ++n) {
    const bool wide = n % 2 == 0;
    std::int64_t a = wide ? any(rng) : small(rng);
    // A zero slope would leave a constant, which has no single root to compare with.
    if (a == 0) a = 1;
    const std::int64_t b = wide ? any(rng) : small(rng);
    // The constant is widened before it is negated, since the smallest 64-bit value has no 64-bit
    // negation. For 3x + 1 the quotient is −1/3.
    const Expression expected = exact_quotient(-to_mpz(b), to_mpz(a));
    EXPECT_RESULT(LinearSolver().solve(polynomial({b, a}), x_var), single(expected)) << a << "x + " << b;
  }
}

TEST(RandomRoots, EveryReturnedRootSolvesTheEquation) {
  std::mt19937_64 rng(42);
  std::uniform_int_distribution<std::int64_t> coefficient(-20, 20);
  std::uniform_int_distribution<int> degree(1, 4);
  for (int n = 0; n < 400; ++n) {
    std::vector<std::int64_t> c(static_cast<std::size_t>(degree(rng)) + 1);
    for (auto& k : c) k = coefficient(rng);
    // A non-zero leading coefficient fixes the degree and rules out the zero polynomial, which is
    // why infinitely many solutions would be wrong below.
    if (c.back() == 0) c.back() = 1;
    const Expression e = polynomial(c);
    // Each solver gets each equation, whatever its degree. One that finds no roots has nothing to
    // check in the inner loop, but whatever it does return must be a true root.
    for (const SolverResult& r : {LinearSolver().solve(e, x_var), QuadraticSolver().solve(e, x_var),
                                  solve_polynomial(e, x_var)}) {
      EXPECT_NE(r.kind(), SolverResultKind::InfiniteSolutions);
      for (const Expression& root : r.solutions()) expect_root(c, root);
    }
  }
}

}  // namespace
