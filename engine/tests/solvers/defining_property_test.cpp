// Randomized checks of the defining property over equations with known
// roots, written factored, multiplied out and with a symbolic parameter:
// every root any solver entry returns makes the equation vanish, none of
// them denies that roots exist, and the polynomial solver finds all roots
// of a polynomial whose roots are rational but for one quadratic factor.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "solving/smart_equation_solver.hpp"
#include "solving/solvers/fast_path_solvers.hpp"
#include "solving/solvers/expression_operations.hpp"
#include "solving/solvers/linear.hpp"
#include "solving/solvers/polynomial/solver.hpp"
#include "solving/solvers/quadratic.hpp"
#include "core/evaluation/substitution.hpp"
#include "core/zero_one.hpp"
#include "shared/complex_value.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/expand/expand.hpp"
#include "support.hpp"
#include "shared/symbols.hpp"

using namespace solver_test;
using test_support::Bindings;
using test_support::Complex;
using test_support::complex_value;

namespace {

using test_support::x;
using test_support::a;
constexpr double kParameter = 1.37;

struct Equation {
  Expression e;
  std::vector<mpq_class> rational_roots;  // distinct, known
  bool quadratic_factor = false;           // a factor x² + b·x + c without rational roots
  bool symbolic = false;                   // holds the parameter a
  int degree = 0;                          // in x, with multiplicity
};

Expression linear_factor(const mpq_class& r) {
  // q·x − p for the root p/q
  return Expression::add(Expression::mul(num(r.get_den().get_si()), x), num(-r.get_num().get_si()));
}

Equation generate(std::mt19937_64& rng, int form) {
  std::uniform_int_distribution<int> count(1, 4), numerator(-9, 9), denominator(1, 3), coin(0, 3);
  Equation out;
  std::vector<Expression> factors;
  if (coin(rng) == 0) factors.push_back(num(2 * numerator(rng) + 1));
  for (int k = count(rng); k > 0; --k) {
    mpq_class r(numerator(rng), denominator(rng));
    r.canonicalize();
    factors.push_back(linear_factor(r));
    out.rational_roots.push_back(r);
    ++out.degree;
  }
  if (coin(rng) == 0) {
    // x² + b·x + c with b² − 4c negative or not a square.
    const int b = numerator(rng);
    const int c = b * b / 4 + 1 + coin(rng);
    factors.push_back(Expression::add({Expression::pow(x, num(2)), Expression::mul(num(b), x), num(c)}));
    out.quadratic_factor = true;
    out.degree += 2;
  }
  if (form == 2) {
    // x − 2·a, or a·x + 1 for a linear equation of its own
    factors.push_back(coin(rng) % 2 ? Expression::add(x, Expression::mul(num(-2), a))
                                    : Expression::add(Expression::mul(a, x), num(1)));
    out.symbolic = true;
  }
  std::sort(out.rational_roots.begin(), out.rational_roots.end());
  out.rational_roots.erase(std::unique(out.rational_roots.begin(), out.rational_roots.end()), out.rational_roots.end());
  const Expression product = Expression::mul(factors);
  out.e = form == 1 ? expand(product.simplify()) : product;
  return out;
}

Bindings at(const Complex& root) { return {{"x", root}, {"a", kParameter}}; }

// |e(root)| small beside the sizes of the terms of the multiplied-out e.
void expect_root(const Equation& eq, const Expression& root, const std::string& entry) {
  const std::string where = entry + ": " + root.fmt_debug() + " of " + eq.e.fmt_debug();
  if (!eq.symbolic) {
    if (const auto exact = exact_value(root)) {
      const Expression value = expand(substitute(eq.e, {{"x", root}}).simplify());
      EXPECT_TRUE(is_zero(value)) << where << " gives " << value.fmt_debug();
      return;
    }
  }
  const auto r = complex_value(root, at(0));
  ASSERT_TRUE(r) << where;
  const auto value = complex_value(eq.e, at(*r));
  ASSERT_TRUE(value) << where;
  double scale = 1;
  for (const Expression& term : flatten_add_terms(expand(eq.e.simplify())))
    if (const auto t = complex_value(term, at(*r))) scale += std::abs(*t);
  EXPECT_LE(std::abs(*value), 1e-9 * scale) << where;
}

TEST(DefiningProperty, EveryReturnedRootSolvesTheEquationAndNoneIsDenied) {
  std::mt19937_64 rng(2024);
  for (int n = 0; n < 300; ++n) {
    const Equation eq = generate(rng, n % 3);
    std::vector<std::pair<std::string, SolverResult>> results = {
        {"linear", LinearSolver().solve(eq.e, x_var)},
        {"quadratic", QuadraticSolver().solve(eq.e, x_var)},
        {"polynomial", solve_polynomial(eq.e, x_var)},
        {"cubic", PolynomialSolver::solve_cubic(eq.e, x_var)},
        {"quartic", PolynomialSolver::solve_quartic(eq.e, x_var)},
        {"linear steps", std::get<0>(LinearSolver().solve_with_explanation(eq.e, x_var))},
        {"quadratic steps", std::get<0>(QuadraticSolver().solve_with_explanation(eq.e, x_var))},
    };
    const MathResult<SolverResult> smart = solve(eq.e, x_var);
    ASSERT_TRUE(smart.ok()) << eq.e.fmt_debug();
    results.emplace_back("solve", smart.value());
    for (const auto& [entry, r] : results) {
      EXPECT_NE(r.kind(), SolverResultKind::NoSolution) << entry << " of " << eq.e.fmt_debug();
      EXPECT_NE(r.kind(), SolverResultKind::InfiniteSolutions) << entry << " of " << eq.e.fmt_debug();
      for (const Expression& root : r.solutions()) expect_root(eq, root, entry);
    }
    if (eq.symbolic) continue;
    // The polynomial solver and `solve` find every root.
    for (const SolverResult& r : {results[2].second, smart.value()}) {
      ASSERT_NE(r.kind(), SolverResultKind::Partial) << eq.e.fmt_debug();
      std::vector<mpq_class> found;
      for (const Expression& root : r.solutions())
        if (const auto v = exact_value(root)) found.push_back(*v);
      std::sort(found.begin(), found.end());
      EXPECT_EQ(r.solutions().size(), eq.rational_roots.size() + (eq.quadratic_factor ? 2 : 0)) << eq.e.fmt_debug();
      // Up to degree 2 the quadratic solver answers, with floats for
      // rational roots that are not whole.
      if (eq.degree > 2) {
        EXPECT_EQ(found, eq.rational_roots) << eq.e.fmt_debug();
      }
    }
  }
}

}  // namespace
