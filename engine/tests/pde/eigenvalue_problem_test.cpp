// The eigenpairs of −X″ = λ·X with Dirichlet and Neumann ends: their exact
// shapes, the Sturm-Liouville front end's refusals, and on random intervals
// [a, b] that every pair solves the problem with its end conditions.
#include <random>

#include "calculus/pde/eigenvalue_problem.hpp"
#include "calculus/pde/sturm_liouville.hpp"
#include "jet.hpp"
#include "support.hpp"

namespace pde_test {
namespace {

namespace ep = quorvane::eigenvalue_problem;

TEST(EigenvalueProblem, ExactPairs) {
  const Expression x = sym("x"), length = sym("L");
  const auto dd = ep::solve_dirichlet_dirichlet(x, length, 3);
  // Index 1 holds the pair for n = 2: (2π/L)² = 4·π²·L⁻².
  EXPECT_EQ(dd.eigenvalues[1], Expression::mul({num(4), Expression::pow(Expression::pi(), num(2)),
                                                Expression::pow(length, num(-2))}));
  EXPECT_EQ(dd.eigenfunctions[2], parse("sin(3*Pi*x/L)"));
  EXPECT_TRUE(ep::solve_dirichlet_dirichlet(x, length, 0).eigenvalues.empty());
  // With a flat left end and a zero right end the first mode is a quarter wave, which is where the
  // 2 in the denominator comes from: at x = L the argument is π/2 and the cosine is 0.
  EXPECT_EQ(ep::solve_neumann_dirichlet(x, length, 1).eigenfunctions[0], parse("cos(Pi*x/(2*L))"));
  // Two Neumann ends admit the constant function with eigenvalue 0. It is returned even when no
  // pairs are asked for, so zero and one give the same result.
  for (std::uint64_t n : {0, 1}) {
    const auto one = ep::solve_neumann_neumann(x, length, n);
    EXPECT_EQ(one.eigenvalues, std::vector<Expression>{num(0)});
    EXPECT_EQ(one.eigenfunctions, std::vector<Expression>{num(1)});
  }
  const auto nn = ep::solve_neumann_neumann(x, length, 3);
  EXPECT_EQ(nn.eigenfunctions.size(), 3u);
  // The constant takes the first of the three places, so index 2 holds the mode with factor 2, not
  // 3.
  EXPECT_EQ(nn.eigenfunctions[2], parse("cos(2*Pi*x/L)"));
}

const Symbol x_var("x");

// Both kinds are homogeneous: true asks for X = 0 at the position, false for X′ = 0.
BoundaryCondition end_at(bool dirichlet, const Expression& position) {
  return dirichlet ? BoundaryCondition::dirichlet_at(x_var, position, num(0))
                   : BoundaryCondition::neumann_at(x_var, position, num(0));
}

TEST(SturmLiouville, IntervalsAwayFromZero) {
  // Dirichlet at 1 and 3: sin(kπ(x − 1)/2), zero at both ends.
  auto shifted = solve_sturm_liouville(end_at(true, num(1)), end_at(true, num(3)), 2);
  ASSERT_TRUE(shifted.ok());
  // Index 1 is k = 2 on an interval of length 2. At x = 1 the argument is 0 and at x = 3 it is 2π,
  // so both ends vanish.
  EXPECT_EQ(shifted->eigenfunctions[1], parse("sin(2*Pi*(x - 1)/2)"));
  // For k = 1 and length 2 this is (π/2)²; the shift by 1 leaves the eigenvalues as they are.
  EXPECT_EQ(shifted->eigenvalues[0], parse("Pi^2/4"));
  EXPECT_EQ(shifted->domain_start, num(1));
  EXPECT_EQ(shifted->domain_end, num(3));
  EXPECT_EQ(shifted->variable, x_var);
  // From 0 the variable itself is the position.
  auto from_zero = solve_sturm_liouville(end_at(true, num(0)), end_at(true, Expression::pi()), 3);
  ASSERT_TRUE(from_zero.ok());
  // With the left end at 0 the length equals the right end, and no shift is left in the functions:
  // they match the direct call exactly.
  EXPECT_EQ(from_zero->eigenfunctions, ep::solve_dirichlet_dirichlet(sym("x"), Expression::pi(), 3).eigenfunctions);
  for (std::uint64_t n : {0, 1}) {
    auto neumann = solve_sturm_liouville(end_at(false, num(0)), end_at(false, num(1)), n);
    ASSERT_TRUE(neumann.ok());
    EXPECT_EQ(neumann->eigenvalues, std::vector<Expression>{num(0)});
  }
}

TEST(SturmLiouville, RefusalsInTheirOrder) {
  // One point given as a list is still not the simple form, and is refused.
  const BoundaryLocation listed{LocationExpressionList{{num(0)}}};
  const auto robin = BoundaryCondition::robin_at(x_var, num(1), num(1), num(1), num(0));
  const auto on_y = BoundaryCondition::dirichlet_at(Symbol("y"), num(1), num(0));
  const auto matrix_x = BoundaryCondition::dirichlet_at(Symbol::matrix("x"), num(1), num(0));
  struct Case {
    BoundaryCondition first, second;
    const char* error;
  };
  // Several rows break two rules, which pins down the order. A listed location beside a Robin
  // condition gets the complaint about the location. Two Robin conditions at the same position get
  // the Robin complaint, not the one about zero length. The matrix x and the scalar x differ
  // though both print as x, and equal symbolic positions are caught without a numeric value.
  const Case cases[] = {
      {BoundaryCondition::dirichlet(num(0), listed), robin, "Only simple boundary locations (var = value) are supported"},
      {end_at(true, num(0)), BoundaryCondition::neumann(num(0), listed),
       "Only simple boundary locations (var = value) are supported"},
      {end_at(true, num(0)), on_y, "Boundary conditions have different variables: x and y"},
      {end_at(true, num(0)), matrix_x, "Boundary conditions have different variables: x and x"},
      {end_at(true, num(0)), robin, "Robin boundary conditions not yet implemented"},
      {robin, robin, "Robin boundary conditions not yet implemented"},
      {end_at(true, sym("c")), end_at(false, sym("c")), "Boundary positions coincide: the interval has length zero"},
  };
  for (const Case& c : cases) {
    auto r = solve_sturm_liouville(c.first, c.second, 3);
    ASSERT_FALSE(r.ok()) << c.error;
    EXPECT_EQ(r.error().text, c.error);
  }
}

TEST(SturmLiouville, RandomIntervalsSatisfyEquationAndEnds) {
  std::mt19937_64 rng(1216);
  std::uniform_int_distribution<std::int64_t> end(-40, 40), denominator(1, 4);
  std::uniform_int_distribution<std::uint64_t> count(0, 20);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 12; ++trial) {
    Expression a = Expression::rational(end(rng), denominator(rng));
    Expression b = Expression::rational(end(rng), denominator(rng));
    // Distinct draws can be the same number, such as 1/2 and 2/4, and an interval of length zero
    // is refused.
    if (a.number().to_float() == b.number().to_float()) continue;
    // Sorted so that dirichlet_left below really belongs to the smaller position.
    if (a.number().to_float() > b.number().to_float()) std::swap(a, b);
    const double left = a.number().to_float(), right = b.number().to_float();
    for (bool dirichlet_left : {true, false}) {
      for (bool dirichlet_right : {true, false}) {
        const std::uint64_t n = count(rng);
        auto solved = solve_sturm_liouville(end_at(dirichlet_left, a), end_at(dirichlet_right, b), n);
        ASSERT_TRUE(solved.ok());
        const auto& pairs = *solved;
        // Two Neumann ends give the constant even for n = 0, hence the minimum of one pair; the
        // other three combinations give exactly n, which may be none.
        ASSERT_EQ(pairs.eigenvalues.size(), !dirichlet_left && !dirichlet_right ? std::max<std::uint64_t>(n, 1) : n);
        for (std::size_t i = 0; i < pairs.eigenvalues.size(); ++i) {
          const double lambda = evaluate(pairs.eigenvalues[i], {}).v;
          // The second derivative grows like λ, and its rounding error with it. The closest two
          // ends can be is 1/12 apart, and with n = 20 λ reaches (240π)², about 568000, so a fixed
          // bound of 1e-9 would be too tight.
          const double tolerance = 1e-9 * (1 + lambda);
          auto at = [&](double x) { return evaluate(pairs.eigenfunctions[i], Point{{{"x", x}}, "x"}); };
          const Jet inside = at(left + unit(rng) * (right - left));
          EXPECT_NEAR(-inside.d2, lambda * inside.v, tolerance);
          // A Dirichlet end is judged by the value and a Neumann end by the slope, both taken from
          // the same jet.
          EXPECT_NEAR(dirichlet_left ? at(left).v : at(left).d1, 0, tolerance) << pairs.eigenfunctions[i].fmt_debug();
          EXPECT_NEAR(dirichlet_right ? at(right).v : at(right).d1, 0, tolerance);
        }
      }
    }
  }
}

}  // namespace
}  // namespace pde_test
