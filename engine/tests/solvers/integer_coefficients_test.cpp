// The machine-integer reading of linear and quadratic equations against
// the general path it stands in for: the same multiplied-out tree as the
// expander gives, the same coefficients as the collection through the
// simplifier, and quotients equal to the GMP ones.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "simplify/expand/expand.hpp"
#include "solving/solvers/exact_roots.hpp"
#include "solving/solvers/integer_coefficients.hpp"
#include "solving/solvers/linear.hpp"
#include "support.hpp"
#include "shared/symbols.hpp"

using namespace solver_test;

namespace {

using test_support::x;
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

std::int64_t pick(std::mt19937_64& rng) {
  switch (rng() % 4) {
    case 0: return static_cast<std::int64_t>(rng() % 21) - 10;
    case 1: return static_cast<std::int64_t>(rng() % 2'000'001) - 1'000'000;
    case 2: return static_cast<std::int64_t>(rng());
    default: return rng() % 2 ? kLowest + static_cast<std::int64_t>(rng() % 3) : kHighest - static_cast<std::int64_t>(rng() % 3);
  }
}

// A random equation of degree at most two: integer multiples of 1, x and
// x² in random order, with repeated degrees, or a product of two factors
// x − r (which the reader must refuse, so that it is multiplied out).
Expression random_equation(std::mt19937_64& rng) {
  if (rng() % 5 == 0) {
    const auto factor = [&] { return Expression::add({x, num(static_cast<std::int64_t>(rng() % 11) - 5)}); };
    return Expression::mul({factor(), factor()});
  }
  const Expression powers[] = {num(1), x, Expression::pow(x, num(2))};
  std::vector<Expression> terms;
  const std::size_t count = 1 + rng() % 5;
  const std::size_t top = rng() % 2 ? 3 : 2;
  for (std::size_t i = 0; i < count; ++i) terms.push_back(Expression::mul({num(pick(rng)), powers[rng() % top]}));
  return Expression::add(terms);
}

TEST(IntegerCoefficients, ReadFormsAreMultipliedOutAlready) {
  std::mt19937_64 rng(41);
  int read = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const Expression e = random_equation(rng);
    const Expression old_form = expand(e.simplify());
    EXPECT_EQ(multiplied_out(e, x_var), old_form) << e.fmt_debug();
    const auto k = integer_coefficients(e.simplify(), x_var);
    if (!k) continue;
    ++read;
    EXPECT_EQ(integer_coefficients(old_form, x_var), k) << e.fmt_debug();
    if ((*k)[2] != 0) continue;
    const LinearCoefficients c = LinearSolver::collect_coefficients(old_form, x_var);
    EXPECT_EQ(c.a.simplify(), num((*k)[1])) << e.fmt_debug();
    EXPECT_EQ(c.b.simplify(), num((*k)[0])) << e.fmt_debug();
  }
  EXPECT_GT(read, 200);
}

TEST(IntegerCoefficients, OtherShapesAreNotRead) {
  for (const char* text : {"x^3 + x", "y*x + 1", "x/2 + 1", "2^70*x + 1", "sin(x)", "x*(x + 1)"})
    EXPECT_FALSE(integer_coefficients(parse(text).simplify(), x_var)) << text;
}

TEST(IntegerCoefficients, NegatedQuotientMatchesGmp) {
  std::mt19937_64 rng(43);
  for (int trial = 0; trial < 2000; ++trial) {
    const std::int64_t n = pick(rng);
    std::int64_t d = pick(rng);
    if (d == 0) d = kLowest;
    EXPECT_EQ(negated_quotient(n, d), exact_quotient(-to_mpz(n), to_mpz(d))) << n << " / " << d;
  }
  for (const auto& [n, d] : {std::pair{kLowest, std::int64_t{-1}}, {kLowest, std::int64_t{1}}, {kLowest, kLowest},
                            {std::int64_t{3}, kLowest}, {kHighest, kLowest}, {std::int64_t{0}, kLowest}})
    EXPECT_EQ(negated_quotient(n, d), exact_quotient(-to_mpz(n), to_mpz(d))) << n << " / " << d;
}

}  // namespace
