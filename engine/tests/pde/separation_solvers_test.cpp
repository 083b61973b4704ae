// The heat, wave and Laplace solvers: the exact series they build, their
// failures, that they answer their model equation and nothing else, and, on
// random coefficients and points, that each answer solves its model
// equation and meets the boundary conditions of its modes.
#include <algorithm>
#include <random>
#include <string>
#include <type_traits>

#include "calculus/pde/fourier.hpp"
#include "calculus/pde/standard/models.hpp"
#include "core/display.hpp"
#include "jet.hpp"
#include "support.hpp"

namespace pde_test {
namespace {

// A lone symbol that no solver accepts. When the variable count is wrong as well, the count is
// what gets reported, so it is checked before the equation.
const Expression kAnyEquation = sym("q");

// The model equations in the solvers' roles: x first, then t or y.
template <class Solver>
Expression model_equation() {
  if constexpr (std::is_same_v<Solver, HeatEquationSolver>) return parse("pdiff(u, t, 1) - pdiff(u, x, 2)");
  if constexpr (std::is_same_v<Solver, WaveEquationSolver>) return parse("pdiff(u, t, 2) - pdiff(u, x, 2)");
  return parse("pdiff(u, x, 2) + pdiff(u, y, 2)");
}

// Solves the solver's own model equation. A failure is recorded and replaced by the solution 0, so
// the calling test carries on without reading the value of a failed result.
template <class Solver>
PDESolution solved(const Solver& solver, std::initializer_list<std::string_view> variables) {
  auto r = solver.solve(pde_in(model_equation<Solver>(), variables));
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().fmt_debug());
  return r.ok() ? r.value() : PDESolution::general(num(0));
}

TEST(SymbolicCoefficients, NamedPrefixUnderscoreIndex) {
  // Numbering starts at 1, in step with the modes, so A_1 belongs to n = 1.
  EXPECT_EQ(fourier::create_symbolic_coefficients("A", 3), (std::vector<Expression>{sym("A_1"), sym("A_2"), sym("A_3")}));
  EXPECT_TRUE(fourier::create_symbolic_coefficients("C", 0).empty());
}

TEST(SeparationSolvers, ExactSeries) {
  const auto heat = solved(HeatEquationSolver(), {"x", "t"});
  ASSERT_TRUE(heat.solution.is_add());
  EXPECT_EQ(heat.solution.operands().size(), 10u);
  const auto& meta = std::get<HeatMetadata>(heat.metadata.data);
  EXPECT_EQ(meta.alpha, num(1));
  // The heat metadata keeps the mode number n itself, not its square: the tenth entry is 10.
  EXPECT_EQ(meta.eigenvalues.back(), num(10));
  EXPECT_EQ(meta.coefficients, fourier::create_symbolic_coefficients("A", 10));
  // With one term build returns the bare product, so it can be compared directly, without taking
  // an operand of a sum.
  EXPECT_EQ(HeatModel::build(sym("x"), sym("t"), 1).solution, parse("A_1*sin(x)*exp(-t)"));
  // The variables given as (t, x) swap the roles.
  EXPECT_EQ(HeatModel::build(sym("t"), sym("x"), 1).solution, parse("A_1*sin(t)*exp(-x)"));

  const auto wave = solved(WaveEquationSolver(), {"x", "t"});
  const auto& wave_meta = std::get<WaveMetadata>(wave.metadata.data);
  // Ten modes need two coefficients each. All the A come first and then all the B, so B_1 is at
  // index 10.
  EXPECT_EQ(wave_meta.coefficients.size(), 20u);
  EXPECT_EQ(wave_meta.coefficients[10], sym("B_1"));
  EXPECT_EQ(WaveModel::build(sym("x"), sym("t"), 1).solution, parse("(A_1*cos(t) + B_1*sin(t))*sin(x)"));

  const auto laplace = solved(LaplaceEquationSolver(), {"x", "y"});
  // Laplace's equation is symmetric in its variables.
  EXPECT_EQ(display_text(solved(LaplaceEquationSolver(), {"y", "x"}).solution), "C_1 * sin(y * Pi) * sinh(x * Pi)");
  EXPECT_EQ(display_text(laplace.solution), "C_1 * sin(x * Pi) * sinh(y * Pi)");
  const auto& laplace_meta = std::get<LaplaceMetadata>(laplace.metadata.data);
  EXPECT_EQ(laplace_meta.eigenvalues.size(), 10u);
  // On the unit interval the modes are sin(n·π·x), so the first entry is π, where the heat
  // solver's would be 1.
  EXPECT_EQ(laplace_meta.eigenvalues[0], Expression::pi());
  EXPECT_EQ(laplace_meta.coefficients.back(), sym("C_10"));
}

// Checks the refusals that come from the variable count and the term count, plus the empty series.
// The reason is passed in because each solver words its own.
template <class Solver>
void expect_failures(const char* reason) {
  const std::string invalid = "InvalidForm { reason: \"" + std::string(reason) + "\" }";
  for (auto variables : {std::initializer_list<std::string_view>{"x"}, {"x", "y", "t"}}) {
    auto r = Solver().solve(pde_in(kAnyEquation, variables));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().fmt_debug(), invalid);
  }
  // The second variable has to be the one in the solver's model equation: y for Laplace, t for the
  // other two. A mismatch would be refused before an empty series could be built.
  const bool laplace = std::is_same_v<Solver, LaplaceEquationSolver>;
  EXPECT_EQ(solved(Solver::with_max_terms(0), {"x", laplace ? "y" : "t"}).solution, num(0));
  // -1 from a script is 2^64 - 1 terms: made, but refused when solving.
  for (std::uint64_t n : {kMaxSeriesTerms + 1, ~std::uint64_t{0}}) {
    // with_max_terms takes any number without complaint; the limit applies in solve, which must
    // refuse before it starts to build terms. One above kMaxSeriesTerms is the smallest count it
    // rejects.
    auto huge = Solver::with_max_terms(n).solve(pde_in(model_equation<Solver>(), {"x", "t"}));
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error().kind, PDEError::Kind::InvalidForm);
  }
}

TEST(SeparationSolvers, FailuresAndEmptySeries) {
  expect_failures<HeatEquationSolver>("1D heat equation requires exactly 2 independent variables (x, t)");
  expect_failures<WaveEquationSolver>("1D wave equation requires exactly 2 independent variables (x, t)");
  expect_failures<LaplaceEquationSolver>("Laplace equation solver requires exactly 2 independent variables");
  // No terms also means no eigenvalues in the metadata, so the lists stay in step with the series
  // asked for.
  EXPECT_TRUE(std::get<LaplaceMetadata>(LaplaceModel::build(sym("x"), sym("y"), 0).metadata.data).eigenvalues.empty());
  // can_solve looks at the type alone; whether the equation is really the model is settled later,
  // in solve.
  EXPECT_TRUE(HeatEquationSolver().can_solve(PdeType::Parabolic));
  EXPECT_FALSE(HeatEquationSolver().can_solve(PdeType::Hyperbolic));
  EXPECT_TRUE(WaveEquationSolver().can_solve(PdeType::Hyperbolic));
  EXPECT_TRUE(LaplaceEquationSolver().can_solve(PdeType::Elliptic));
}

// Each solver answers exactly the nonzero multiples of its model equation,
// however written, in the roles x then t (or y).
template <class Solver>
void expect_only_model(std::initializer_list<const char*> accepted, const char* reason) {
  // All three solvers share this list, so an entry must not be a nonzero multiple of any of the
  // three models. Among the near misses are other speeds, an extra constant, swapped roles,
  // another unknown and the float factor 2.0. In the last entry the terms cancel to 0, which is
  // the zero multiple and is refused like the plain 0.
  const char* refused[] = {
      "q", "x + t", "x*t", "pdiff(u, t, 1)", "pdiff(u, t, 1) - 3*pdiff(u, x, 2)", "pdiff(u, t, 2) - 4*pdiff(u, x, 2)",
      "pdiff(u, x, 2) + 2*pdiff(u, t, 2)", "pdiff(u, t, 1) - pdiff(u, x, 2) + 1", "pdiff(u, t, 1) - pdiff(u, x, 2) + u",
      "pdiff(u, t, 1) - pdiff(u, x, 2) - x", "pdiff(u, t, 1) - u*pdiff(u, x, 2)", "pdiff(u, t, 1) - c*pdiff(u, x, 2)",
      "pdiff(v, t, 1) - pdiff(v, x, 2)", "pdiff(u, x, 1) - pdiff(u, t, 2)", "pdiff(u, x, 1) - pdiff(u, x, 2)",
      "pdiff(u, t, 2) - pdiff(u, x, 2) + pdiff(pdiff(u, x, 1), t, 1)", "2.0*pdiff(u, t, 1) - 2*pdiff(u, x, 2)",
      "pdiff(u, t, 1) - pdiff(u, z, 2)", "0", "pdiff(u, t, 2) + pdiff(u, x, 2) - pdiff(u, t, 2) - pdiff(u, x, 2)"};
  const std::string invalid = "InvalidForm { reason: \"" + std::string(reason) + "\" }";
  for (const char* text : refused) {
    for (const char* second : {"t", "y"}) {
      std::string equation = text;
      // Replaces every letter t in the text, which works because the entries spell derivatives as
      // pdiff. An entry with partial would have its function name changed as well.
      if (second[0] == 'y') std::ranges::replace(equation, 't', 'y');
      auto r = Solver().solve(pde_in(parse(equation), {"x", second}));
      ASSERT_FALSE(r.ok()) << equation;
      EXPECT_EQ(r.error().fmt_debug(), invalid) << equation;
    }
  }
  // These run in x and t alone, so an accepted equation for Laplace has to use t as its second
  // variable.
  for (const char* text : accepted) {
    auto r = Solver().solve(pde_in(parse(text), {"x", "t"}));
    EXPECT_TRUE(r.ok()) << text;
  }
}

TEST(SeparationSolvers, OnlyTheModelEquation) {
  // The factor may be negative or a fraction: −2 and 1/7 both pass. A nested pair of first
  // derivatives counts as one second derivative, and an equation with two sides is read as their
  // difference.
  expect_only_model<HeatEquationSolver>({"pdiff(u, t, 1) - pdiff(u, x, 2)", "pdiff(u, t, 1) = pdiff(u, x, 2)",
                                         "-2*pdiff(u, t, 1) + 2*pdiff(pdiff(u, x, 1), x, 1)",
                                         "(pdiff(u, t, 1) - pdiff(u, x, 2))/7", "partial(u, t, 1) - Partial(u, x, 2)"},
                                        "The equation is not the heat equation u_t = u_xx");
  // The two-argument call, as built from a script.
  const Expression first_in_t = Expression::function("pdiff", {sym("u"), sym("t")});
  // Without a third argument pdiff means the first derivative.
  EXPECT_TRUE(HeatEquationSolver().solve(pde_in(Expression::sub(first_in_t, parse("pdiff(u, x, 2)")), {"x", "t"})).ok());
  // The last form adds and subtracts u_x, which shows that terms are collected before the
  // comparison: a factor of 0 counts as absent.
  expect_only_model<WaveEquationSolver>({"pdiff(u, t, 2) = pdiff(u, x, 2)", "3*(pdiff(u, x, 2) - pdiff(u, t, 2))",
                                         "pdiff(pdiff(u, t, 1), t, 1) - pdiff(u, x, 2) + pdiff(u, x, 1) - pdiff(u, x, 1)"},
                                        "The equation is not the wave equation u_tt = u_xx");
  // Factors of −1/2 on both derivatives are still a multiple of the model, as Laplace's equation
  // needs them equal, not opposite.
  expect_only_model<LaplaceEquationSolver>({"pdiff(u, x, 2) + pdiff(u, t, 2)", "pdiff(u, x, 2) = -pdiff(u, t, 2)",
                                            "-pdiff(u, x, 2)/2 - pdiff(u, t, 2)/2"},
                                           "The equation is not Laplace's equation u_xx + u_yy = 0");
}

// The model equation as a residual from the solution's jets in the two
// variables, and the boundaries its modes vanish on.
struct Model {
  const char* name;
  PDESolution (*build)(const Expression&, const Expression&, std::uint64_t);
  // A plain function pointer, so the lambdas in the table must not capture anything. Zero means
  // that the equation holds at the point.
  double (*residual)(Jet along_first, Jet along_second);
  std::vector<std::pair<int, double>> zero_at;  // (variable index, value)
};

TEST(SeparationSolvers, RandomSolutionsSolveTheirModelAndBoundaries) {
  // The edges follow from the modes: the wave's sin(n·x) vanishes at 0 and π, Laplace's sin(n·π·x)
  // at 0 and 1, and its sinh factor at 0 in the second variable.
  const Model models[] = {
      {"heat", &HeatModel::build, [](Jet x, Jet t) { return t.d1 - x.d2; }, {{0, 0.0}}},
      {"wave", &WaveModel::build, [](Jet x, Jet t) { return t.d2 - x.d2; }, {{0, 0.0}, {0, M_PI}}},
      {"laplace", &LaplaceModel::build, [](Jet x, Jet y) { return x.d2 + y.d2; }, {{0, 0.0}, {0, 1.0}, {1, 0.0}}},
  };
  std::mt19937_64 rng(20261216);
  std::uniform_real_distribution<double> coefficient(-2, 2), place(0, 2);
  // For Laplace's equation the name t stands in for y; build takes whatever symbols it is given.
  const char* names[2] = {"x", "t"};
  for (const Model& model : models) {
    for (std::uint64_t n : {0, 1, 3, 10}) {
      const Expression u = model.build(sym(names[0]), sym(names[1]), n).solution;
      for (int trial = 0; trial < 20; ++trial) {
        Point at;
        for (std::uint64_t k = 1; k <= n; ++k) {
          // Sets more names than a single model uses. Extra values do no harm, while a missing one
          // would be reported by evaluate.
          for (const char* prefix : {"A_", "B_", "C_"}) at.values[prefix + std::to_string(k)] = coefficient(rng);
        }
        at.values["x"] = place(rng);
        at.values["t"] = place(rng);
        // The same point is evaluated twice, once along each variable, since a jet holds the
        // derivatives in one direction. The residual then takes what it needs from both.
        at.along = "x";
        const Jet in_x = evaluate(u, at);
        at.along = "t";
        const Jet in_t = evaluate(u, at);
        EXPECT_NEAR(model.residual(in_x, in_t), 0, 1e-9) << model.name << " with " << n << " terms";
        for (auto [index, value] : model.zero_at) {
          // Works on a copy, so the coefficients and the other coordinate keep their random
          // values. The solution has to vanish all along the edge, not just at one chosen spot.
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
