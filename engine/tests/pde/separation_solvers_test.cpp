// The heat, wave and Laplace solvers: the exact series they build, their
// failures, and, on random coefficients and points, that each answer solves
// its model equation and meets the boundary conditions of its modes.
#include <random>

#include "calculus/pde/fourier.hpp"
#include "calculus/pde/standard/models.hpp"
#include "core/display.hpp"
#include "jet.hpp"
#include "support.hpp"

namespace pde_test {
namespace {

const Expression kAnyEquation = sym("q");

template <class Solver>
PDESolution solved(const Solver& solver, std::initializer_list<std::string_view> variables) {
  auto r = solver.solve(pde_in(kAnyEquation, variables));
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().fmt_debug());
  return r.ok() ? r.value() : PDESolution::general(num(0));
}

TEST(SymbolicCoefficients, NamedPrefixUnderscoreIndex) {
  EXPECT_EQ(fourier::create_symbolic_coefficients("A", 3), (std::vector<Expression>{sym("A_1"), sym("A_2"), sym("A_3")}));
  EXPECT_TRUE(fourier::create_symbolic_coefficients("C", 0).empty());
}

TEST(SeparationSolvers, ExactSeries) {
  const auto heat = solved(HeatEquationSolver(), {"x", "t"});
  ASSERT_TRUE(heat.solution.is_add());
  EXPECT_EQ(heat.solution.operands().size(), 10u);
  const auto& meta = std::get<HeatMetadata>(heat.metadata.data);
  EXPECT_EQ(meta.alpha, num(1));
  EXPECT_EQ(meta.eigenvalues.back(), num(10));
  EXPECT_EQ(meta.coefficients, fourier::create_symbolic_coefficients("A", 10));
  EXPECT_EQ(HeatModel::build(sym("x"), sym("t"), 1).solution, parse("A_1*sin(x)*exp(-t)"));
  // The variables given as (t, x) swap the roles.
  EXPECT_EQ(HeatModel::build(sym("t"), sym("x"), 1).solution, parse("A_1*sin(t)*exp(-x)"));

  const auto wave = solved(WaveEquationSolver(), {"x", "t"});
  const auto& wave_meta = std::get<WaveMetadata>(wave.metadata.data);
  EXPECT_EQ(wave_meta.coefficients.size(), 20u);
  EXPECT_EQ(wave_meta.coefficients[10], sym("B_1"));
  EXPECT_EQ(WaveModel::build(sym("x"), sym("t"), 1).solution, parse("(A_1*cos(t) + B_1*sin(t))*sin(x)"));

  const auto laplace = solved(LaplaceEquationSolver(), {"x", "y"});
  EXPECT_EQ(display_text(laplace.solution), "C_1 * sin(x * Pi) * sinh(y * Pi)");
  const auto& laplace_meta = std::get<LaplaceMetadata>(laplace.metadata.data);
  EXPECT_EQ(laplace_meta.eigenvalues.size(), 10u);
  EXPECT_EQ(laplace_meta.eigenvalues[0], Expression::pi());
  EXPECT_EQ(laplace_meta.coefficients.back(), sym("C_10"));
}

template <class Solver>
void expect_failures(const char* reason) {
  const std::string invalid = "InvalidForm { reason: \"" + std::string(reason) + "\" }";
  for (auto variables : {std::initializer_list<std::string_view>{"x"}, {"x", "y", "t"}}) {
    auto r = Solver().solve(pde_in(kAnyEquation, variables));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().fmt_debug(), invalid);
  }
  auto empty = Solver::with_max_terms(0).solve(pde_in(kAnyEquation, {"x", "t"}));
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(empty.value().solution, num(0));
  // -1 from a script is 2^64 - 1 terms: made, but refused when solving.
  for (std::uint64_t n : {kMaxSeriesTerms + 1, ~std::uint64_t{0}}) {
    auto huge = Solver::with_max_terms(n).solve(pde_in(kAnyEquation, {"x", "t"}));
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().kind, PDEError::Kind::InvalidForm);
  }
}

TEST(SeparationSolvers, FailuresAndEmptySeries) {
  expect_failures<HeatEquationSolver>("1D heat equation requires exactly 2 independent variables (x, t)");
  expect_failures<WaveEquationSolver>("1D wave equation requires exactly 2 independent variables (x, t)");
  expect_failures<LaplaceEquationSolver>("Laplace equation solver requires exactly 2 independent variables");
  EXPECT_TRUE(std::get<LaplaceMetadata>(LaplaceModel::build(sym("x"), sym("y"), 0).metadata.data).eigenvalues.empty());
  EXPECT_TRUE(HeatEquationSolver().can_solve(PdeType::Parabolic));
  EXPECT_FALSE(HeatEquationSolver().can_solve(PdeType::Hyperbolic));
  EXPECT_TRUE(WaveEquationSolver().can_solve(PdeType::Hyperbolic));
  EXPECT_TRUE(LaplaceEquationSolver().can_solve(PdeType::Elliptic));
}

// The model equation as a residual from the solution's jets in the two
// variables, and the boundaries its modes vanish on.
struct Model {
  const char* name;
  PDESolution (*build)(const Expression&, const Expression&, std::uint64_t);
  double (*residual)(Jet along_first, Jet along_second);
  std::vector<std::pair<int, double>> zero_at;  // (variable index, value)
};

TEST(SeparationSolvers, RandomSolutionsSolveTheirModelAndBoundaries) {
  const Model models[] = {
      {"heat", &HeatModel::build, [](Jet x, Jet t) { return t.d1 - x.d2; }, {{0, 0.0}}},
      {"wave", &WaveModel::build, [](Jet x, Jet t) { return t.d2 - x.d2; }, {{0, 0.0}, {0, M_PI}}},
      {"laplace", &LaplaceModel::build, [](Jet x, Jet y) { return x.d2 + y.d2; }, {{0, 0.0}, {0, 1.0}, {1, 0.0}}},
  };
  std::mt19937_64 rng(20261216);
  std::uniform_real_distribution<double> coefficient(-2, 2), place(0, 2);
  const char* names[2] = {"x", "t"};
  for (const Model& model : models) {
    for (std::uint64_t n : {0, 1, 3, 10}) {
      const Expression u = model.build(sym(names[0]), sym(names[1]), n).solution;
      for (int trial = 0; trial < 20; ++trial) {
        Point at;
        for (std::uint64_t k = 1; k <= n; ++k) {
          for (const char* prefix : {"A_", "B_", "C_"}) at.values[prefix + std::to_string(k)] = coefficient(rng);
        }
        at.values["x"] = place(rng);
        at.values["t"] = place(rng);
        at.along = "x";
        const Jet in_x = evaluate(u, at);
        at.along = "t";
        const Jet in_t = evaluate(u, at);
        EXPECT_NEAR(model.residual(in_x, in_t), 0, 1e-9) << model.name << " with " << n << " terms";
        for (auto [index, value] : model.zero_at) {
          Point edge = at;
          edge.values[names[index]] = value;
          EXPECT_NEAR(evaluate(u, edge).v, 0, 1e-9) << model.name << " at " << names[index] << " = " << value;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pde_test
