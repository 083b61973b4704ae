// The eigenpairs of −X″ = λ·X with Dirichlet and Neumann ends: their exact
// shapes, and on random intervals [a, b] that every pair solves the problem.
#include <random>

#include "calculus/pde/eigenvalue_problem.hpp"
#include "jet.hpp"
#include "support.hpp"

namespace pde_test {
namespace {

namespace ep = quorvane::eigenvalue_problem;

TEST(EigenvalueProblem, ExactPairs) {
  const Expression x = sym("x"), length = sym("L");
  const auto dd = ep::solve_dirichlet_dirichlet(x, length, 3);
  EXPECT_EQ(dd.eigenvalues[1], Expression::mul({num(4), Expression::pow(Expression::pi(), num(2)),
                                                Expression::pow(length, num(-2))}));
  EXPECT_EQ(dd.eigenfunctions[2], parse("sin(3*Pi*x/L)"));
  EXPECT_TRUE(ep::solve_dirichlet_dirichlet(x, length, 0).eigenvalues.empty());
  EXPECT_EQ(ep::solve_neumann_dirichlet(x, length, 1).eigenfunctions[0], parse("cos(Pi*x/(2*L))"));
  for (std::uint64_t n : {0, 1}) {
    const auto one = ep::solve_neumann_neumann(x, length, n);
    EXPECT_EQ(one.eigenvalues, std::vector<Expression>{num(0)});
    EXPECT_EQ(one.eigenfunctions, std::vector<Expression>{num(1)});
  }
  const auto nn = ep::solve_neumann_neumann(x, length, 3);
  EXPECT_EQ(nn.eigenfunctions.size(), 3u);
  EXPECT_EQ(nn.eigenfunctions[2], parse("cos(2*Pi*x/L)"));
}

TEST(EigenvalueProblem, RandomIntervalsSatisfyEquationAndEnds) {
  using Solve = ep::Eigenpairs (*)(const Expression&, const Expression&, std::uint64_t);
  struct Kind {
    Solve solve;
    bool dirichlet_left, dirichlet_right;
  };
  const Kind kinds[] = {{&ep::solve_dirichlet_dirichlet, true, true},
                        {&ep::solve_dirichlet_neumann, true, false},
                        {&ep::solve_neumann_dirichlet, false, true},
                        {&ep::solve_neumann_neumann, false, false}};
  std::mt19937_64 rng(1216);
  std::uniform_int_distribution<std::int64_t> end(-40, 40), denominator(1, 4);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int trial = 0; trial < 12; ++trial) {
    Expression a = Expression::rational(end(rng), denominator(rng));
    Expression b = Expression::rational(end(rng), denominator(rng));
    if (a.number().to_float() == b.number().to_float()) continue;
    if (a.number().to_float() > b.number().to_float()) std::swap(a, b);
    const double left = a.number().to_float(), right = b.number().to_float();
    // The positions measured from a, as the Sturm-Liouville front end passes them.
    const Expression position = Expression::sub(sym("x"), a);
    const Expression length = Expression::sub(b, a);
    for (const Kind& kind : kinds) {
      const auto pairs = kind.solve(position, length, 20);
      ASSERT_EQ(pairs.eigenvalues.size(), 20u);
      for (std::size_t i = 0; i < pairs.eigenvalues.size(); ++i) {
        const double lambda = evaluate(pairs.eigenvalues[i], {}).v;
        const double tolerance = 1e-9 * (1 + lambda);
        auto at = [&](double x) { return evaluate(pairs.eigenfunctions[i], Point{{{"x", x}}, "x"}); };
        const Jet inside = at(left + unit(rng) * (right - left));
        EXPECT_NEAR(-inside.d2, lambda * inside.v, tolerance);
        EXPECT_NEAR(kind.dirichlet_left ? at(left).v : at(left).d1, 0, tolerance) << pairs.eigenfunctions[i].fmt_debug();
        EXPECT_NEAR(kind.dirichlet_right ? at(right).v : at(right).d1, 0, tolerance);
      }
    }
  }
}

}  // namespace
}  // namespace pde_test
