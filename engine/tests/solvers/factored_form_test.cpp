// Products solved factor by factor: the same roots as their expanded forms
// where those are solved completely, and each root makes the product zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <random>
#include <string>

#include "core/expression_data.hpp"
#include "simplify/expand/expand.hpp"
#include "solving/smart_equation_solver.hpp"
#include "solving/solvers/polynomial/solver.hpp"
#include "support.hpp"

using namespace solver_test;

namespace {

SolverResult smart(const Expression& e) {
  auto r = SmartEquationSolver().solve_with_equation(e, x_var);
  EXPECT_TRUE(r.ok());
  return std::get<SolverResult>(r.value());
}

std::complex<double> root_value(const Expression& e) {
  if (e.is(ExprKind::Complex)) return {root_value(e.complex_data().real).real(), root_value(e.complex_data().imag).real()};
  return {e.number().to_float(), 0.0};
}

// The roots as complex numbers in one order, for comparing two lists.
std::vector<std::complex<double>> sorted_values(const SolverResult& r) {
  std::vector<std::complex<double>> out;
  for (const Expression& e : r.solutions()) out.push_back(root_value(e));
  std::sort(out.begin(), out.end(), [](auto a, auto b) { return a.real() != b.real() ? a.real() < b.real() : a.imag() < b.imag(); });
  return out;
}

bool complete(const SolverResult& r) {
  return r.kind() == SolverResultKind::Single || r.kind() == SolverResultKind::Multiple ||
         r.kind() == SolverResultKind::NoSolution;
}

TEST(FactoredForms, SolvedFactorByFactor) {
  EXPECT_RESULT(smart(parse("(x - 1)^11")), single(num(1)));
  EXPECT_RESULT(solve_polynomial(parse("(x - 1)^11"), x_var), single(num(1)));
  std::string twenty = "1";
  std::vector<Expression> roots;
  for (int k = -9; k <= 10; ++k) {
    twenty += "*(x - (" + std::to_string(k) + "))";
    roots.push_back(num(k));
  }
  EXPECT_RESULT(smart(parse(twenty)), multiple(roots));
  // Exact roots ascending, then the others, each once; a parameter factor
  // is no root.
  EXPECT_RESULT(smart(parse("y*(x^2 - 2)*(2*x - 1)^3*(x + 3)^2")),
                multiple({num(-3), rat(1, 2), flt(1.4142135623730951), flt(-1.4142135623730951)}));
  // The zeros of a denominator are no roots.
  EXPECT_RESULT(smart(parse("(x^2 - 1)*(x - 2)^3/(x - 1)")), multiple({num(-1), num(2)}));
  // A factor solved in part leaves the whole in part.
  EXPECT_RESULT(smart(parse("(x - 1)^3*(x^5 + x + 1)")), partial({num(1)}));
  // Up to the quadratic the product is multiplied out as before.
  EXPECT_RESULT(smart(parse("(x - 1)*(x - 2)")), multiple({num(2), num(1)}));
}

// Random products of linear and quadratic factors with small integer
// coefficients and exponents 1 to 3: every root of the factored form makes
// a factor zero, and where the expanded form is solved completely, the
// factored one gives the same roots.
TEST(FactoredForms, RandomProductsAgreeWithTheirExpandedForms) {
  std::mt19937_64 rng(905);
  std::uniform_int_distribution<int> small(-6, 6), count(2, 4), power(1, 3);
  int compared = 0;
  for (int round = 0; round < 120; ++round) {
    std::string text = "1";
    std::vector<std::vector<int>> factors;  // coefficients, constant first
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
      int lead = small(rng);
      if (lead == 0) lead = 1;
      factors.push_back(round % 3 == 0 && i == 0 ? std::vector<int>{small(rng), small(rng), 1}
                                                 : std::vector<int>{small(rng), lead});
      std::string factor = "0";
      for (std::size_t k = 0; k < factors.back().size(); ++k)
        factor += " + (" + std::to_string(factors.back()[k]) + ")*x^" + std::to_string(k);
      text += "*(" + factor + ")^" + std::to_string(power(rng));
    }
    const Expression product = parse(text);
    const SolverResult factored = smart(product);
    for (const Expression& root : factored.solutions()) {
      const std::complex<double> z = root_value(root);
      double nearest = INFINITY;
      for (const auto& c : factors) {
        std::complex<double> v = 0.0;
        for (std::size_t k = c.size(); k-- > 0;) v = v * z + static_cast<double>(c[k]);
        nearest = std::min(nearest, std::abs(v));
      }
      EXPECT_LE(nearest, 1e-9 * (1 + std::norm(z))) << text << " at " << root.fmt_debug();
    }
    const SolverResult expanded = smart(expand(product.simplify()));
    if (!complete(expanded)) continue;
    ++compared;
    ASSERT_TRUE(complete(factored)) << text;
    const auto a = sorted_values(factored), b = sorted_values(expanded);
    ASSERT_EQ(a.size(), b.size()) << text << ": " << factored.fmt_debug() << " vs " << expanded.fmt_debug();
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_LE(std::abs(a[i] - b[i]), 1e-9 * (1 + std::abs(b[i]))) << text;
  }
  EXPECT_GT(compared, 60);
}

}  // namespace
