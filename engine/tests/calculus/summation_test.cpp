/*
 * Checks which sums get a closed form and which come back as a function node that carries the
 * original arguments. Finite sums are tested on powers of the index, on summands free of it and on
 * huge bounds; infinite sums, the convergence test and the textbook series follow. A final
 * randomized test adds the powers up term by term and compares the totals exactly.
 */
#include "calculus/summation/summation.hpp"

#include <random>

#include "support.hpp"
#include "shared/symbols.hpp"

namespace calculus_test {
namespace {

using test_support::n;

TEST(Summation, ClosedFormsAndUnevaluatedNodes) {
  EXPECT_EXPR(finite_sum(x, x_var, num(1), n), canon("n*(n+1)/2"));
  EXPECT_EXPR(finite_sum(x, x_var, num(3), num(5)), num(12));
  EXPECT_EXPR(finite_sum(parse("x^2"), x_var, num(1), num(10)), num(385));
  // The term at index 0 is 0, so starting at 0 or at 1 must give the same closed form.
  EXPECT_EXPR(finite_sum(parse("x^2"), x_var, num(0), n), finite_sum(parse("x^2"), x_var, num(1), n));
  EXPECT_EXPR(finite_sum(parse("x^3"), x_var, num(1), n), canon("(n*(n+1)/2)^2"));
  EXPECT_EXPR(finite_sum(parse("x^4"), x_var, num(1), n), Expression::function("power_sum", {num(4), n}));
  // Sums and constant multiples of powers are not split into parts; the whole call stays as a
  // node.
  for (const char* text : {"x + x^2", "3*x"}) {
    Expression s = parse(text);
    EXPECT_EXPR(finite_sum(s, x_var, num(1), n), Expression::function("finite_sum", {s, x, num(1), n})) << text;
  }
  // Summands free of the index, a matrix symbol of the same name included.
  EXPECT_EXPR(finite_sum(num(5), x_var, num(1), n), canon("5*n"));
  // From 3 to n there are n - 3 + 1 = n - 2 equal terms.
  EXPECT_EXPR(finite_sum(parse("y"), x_var, num(3), n), canon("y*(n-2)"));
  Expression matrix_x = Expression::symbol(Symbol::matrix("x"));
  EXPECT_EXPR(finite_sum(matrix_x, x_var, num(1), num(4)), Expression::mul(num(4), matrix_x).simplify());
  // Bounds up to 10^18 cost no more than small ones and stay exact.
  const Expression big = Expression::integer(1000000000000000000);
  Expression huge = finite_sum(x, x_var, num(1), big);
  ASSERT_TRUE(huge.is_number());
  // 10^18·(10^18 + 1)/2 = 5·10^35 + 5·10^17 is far beyond 64 bits, so a machine integer or a
  // double on the way would lose digits.
  EXPECT_EQ(huge.number().to_mpq(), mpq_class("500000000000000000500000000000000000"));

  EXPECT_EXPR(SummationMethods::power_sum(num(0), n), n);
  for (Expression k : {num(-1), flt(2.0), Expression::symbol("k")})
    EXPECT_EXPR(SummationMethods::power_sum(k, n), Expression::function("power_sum", {k, n}));
  EXPECT_TRUE(finite_product(num(2), x_var, num(1), num(3)).is_function("finite_product"));
  EXPECT_TRUE(infinite_product(num(2), x_var, num(1)).is_function("infinite_product"));
}

TEST(Summation, InfiniteSumsAndConvergence) {
  // The value is first term over one minus ratio: 1/(1 - 0.5) = 2, and 1/(1 + 0.5) = 2/3 in the
  // next line. The 0 given to value_at has no effect, as the index is bound by the sum.
  EXPECT_NEAR(*value_at(infinite_sum(parse("0.5^x"), x_var, num(0)), 0), 2.0, 1e-12);
  EXPECT_NEAR(*value_at(infinite_sum(parse("(-0.5)^x"), x_var, num(0)), 0), 2.0 / 3, 1e-12);
  // Ratios 1.0 and 2.0 have no finite sum; an exact ratio and a constant factor also leave the
  // node in place, although those series converge.
  for (const char* text : {"1.0^x", "2.0^x", "(1/2)^x", "3*0.5^x"})
    EXPECT_TRUE(infinite_sum(parse(text), x_var, num(0)).is_function("infinite_sum")) << text;

  struct Case {
    const char* term;
    ConvergenceResult expected;
  };
  // A verdict needs a float exponent on the summation variable itself: the exact -2 and the base y
  // both stay Undetermined. The exponent -1.0 is the border case and diverges.
  for (const Case& c : {Case{"x^(-2.0)", ConvergenceResult::Converges}, Case{"x^(-1.0)", ConvergenceResult::Diverges},
                        Case{"x^0.5", ConvergenceResult::Diverges}, Case{"x^(-2)", ConvergenceResult::Undetermined},
                        Case{"y^(-2.0)", ConvergenceResult::Undetermined}})
    EXPECT_EQ(SummationMethods::convergence_test(parse(c.term), x_var), c.expected) << c.term;
}

TEST(Summation, TextbookSeries) {
  EXPECT_EXPR(SummationMethods::arithmetic_series(num(1), num(1), num(10)), num(55));
  EXPECT_EXPR(SummationMethods::geometric_series(num(1), num(2), num(3)), num(7));
  // Ratio 1 needs its own case, since the usual formula divides by 1 - r; n equal terms give a·n.
  EXPECT_EXPR(SummationMethods::geometric_series(Expression::symbol("a"), num(1), n), canon("a*n"));
  EXPECT_EXPR(SummationMethods::infinite_geometric_series(num(1), Expression::rational(1, 2)), num(2));
  for (Expression r : {num(1), num(2), num(-1), flt(1.5)})
    EXPECT_EXPR(SummationMethods::infinite_geometric_series(num(1), r),
                Expression::function("infinite_geometric_series", {num(1), r}));
}

// finite_sum of x^k over random integer bounds equals the explicit sum.
TEST(Summation, PowerSumsMatchExplicitSums) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> bound(-20, 40), power(0, 3);
  for (int round = 0; round < 60; ++round) {
    int lo = bound(rng), hi = bound(rng), k = power(rng);
    // The draws come in either order, so the swap keeps lo ≤ hi and empty ranges stay out of this
    // test.
    if (lo > hi) std::swap(lo, hi);
    std::int64_t expected = 0;
    for (std::int64_t v = lo; v <= hi; ++v) {
      // With k = 0 the inner loop does not run and p stays 1, so the index 0 also counts as 1. For
      // -2..1 and k = 3 the total is -8 - 1 + 0 + 1 = -8.
      std::int64_t p = 1;
      for (int e = 0; e < k; ++e) p *= v;
      expected += p;
    }
    Expression summand = k == 1 ? x : Expression::raw_pow(x, num(k));
    EXPECT_EXPR(finite_sum(summand, x_var, num(lo), num(hi)), num(expected)) << lo << ".." << hi << " ^" << k;
  }
}

}  // namespace
}  // namespace calculus_test
