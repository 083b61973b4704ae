// Explained PDE solving from a plain expression, the variable walk under
// it, and the table of PDE texts.
#include <random>
#include <string>

#include "calculus/pde/educational/educational_pde_solver.hpp"
#include "calculus/pde/independent_variables.hpp"
#include "calculus/pde/pde_messages.hpp"
#include "core/display.hpp"
#include "support.hpp"

namespace pde_test {
namespace {

// The unknown function handed to the solver and to the variable walk, which leaves it out of the
// independent variables.
const Symbol u("u");

// Joins title and description into one string per step, so a whole explanation can be compared
// with a list of literals, order included.
std::vector<std::string> step_texts(const StepByStepExplanation& e) {
  std::vector<std::string> out;
  for (const Step& s : e.steps) out.push_back(s.title + ": " + s.description);
  return out;
}

TEST(EducationalPDESolver, IsPdeSeesPartialDerivativesOrThePartialSign) {
  const EducationalPDESolver solver;
  // An ordinary diff call doesn't count, nor does pdiff used as a bare symbol instead of a call.
  for (const char* text : {"x + y", "x^2 + 1", "u", "2*x + 1", "diff(u, x) + y", "pdiff + x*t"}) {
    EXPECT_FALSE(solver.is_pde(parse(text))) << text;
  }
  // The spellings pdiff, partial and Partial count alike, and a call is found below a product and
  // inside another function's argument.
  for (const char* text : {"pdiff(u, t, 1) - pdiff(u, x, 2)", "pdiff(u, x, 1) = 0", "2*sin(partial(v, y, 1))", "Partial(w, s, 1)"}) {
    EXPECT_TRUE(solver.is_pde(parse(text))) << text;
  }
  // Here there is no call at all: the sign in the symbol's name is enough.
  EXPECT_TRUE(solver.is_pde(sym("∂u")));
  // Calls inside other kinds of node are not seen.
  EXPECT_FALSE(solver.is_pde(Expression::raw_add({sym("x"), Expression::set({parse("pdiff(u, x, 1)")})})));
}

TEST(ExtractIndependentVars, WalkOrderWithTimeLast) {
  struct Case {
    Expression equation;
    std::vector<Symbol> expected;
  };
  // Variables come out in order of first appearance, not sorted: b stays ahead of a. In the second
  // row u is dropped as the unknown and time moves from the front to the end. In the third row y
  // is met first, as the base of the power, and its second appearance adds nothing. A matrix x and
  // a scalar x count as two variables.
  const Case cases[] = {
      {Expression::raw_add({sym("t"), sym("x")}), symbols({"x", "t"})},
      {Expression::raw_mul({sym("time"), sym("u"), sym("b"), sym("a")}), symbols({"b", "a", "time"})},
      {Expression::function("f", {Expression::raw_pow(sym("y"), sym("x")), sym("y")}), symbols({"y", "x"})},
      {Expression::raw_add({Expression::symbol(Symbol::matrix("x")), sym("x")}),
       std::vector<Symbol>{Symbol::matrix("x"), Symbol("x")}},
  };
  for (const Case& c : cases) EXPECT_EQ(extract_independent_vars(c.equation, u), c.expected) << c.equation.fmt_debug();
}

TEST(ExtractIndependentVars, DeepTreesStayOnTheHeap) {
  // The symbol y ends up under 200000 nested calls, a depth at which one stack frame per level
  // could overflow the stack. Finding y after x shows that the walk reached the bottom.
  Expression deep = sym("y");
  for (int i = 0; i < 200000; ++i) deep = Expression::function("f", {deep});
  deep = Expression::raw_add({sym("x"), deep});
  EXPECT_EQ(extract_independent_vars(deep, u), symbols({"x", "y"}));

  // At the depth the addon accepts, the display text and the walk behind
  // is_pde are safe too.
  Expression limit = parse("pdiff(u, y, 1)");
  // Written as i + 2 so that the unsigned limit is never subtracted from; the loop adds
  // kMaxExpressionDepth − 2 calls around the derivative.
  for (std::uint32_t i = 0; i + 2 < kMaxExpressionDepth; ++i) limit = Expression::function("f", {limit});
  EXPECT_TRUE(EducationalPDESolver().is_pde(Expression::raw_add({sym("x"), limit})));
}

// The number of steps shows how far a solve got: one when the input is no PDE in the given
// unknown, two when classification fails, three when a type was found but no solver took the
// equation, and four for a solution.
TEST(EducationalPDESolver, ExplainedSolves) {
  const std::string classification = "PDE Classification: Analyzing partial differential equation structure";
  struct Case {
    Expression equation;
    Symbol variable;
    SolverResultKind kind;
    std::vector<std::string> steps;
  };
  const std::string not_pde = "Equation Analysis: This equation does not appear to be a PDE";
  // Left open on purpose: the cases add the type name and the closing brace.
  const std::string no_solver = "Solver Status: PDE solving: NoSolverAvailable { pde_type: ";
  // Being classified isn't enough to be solved. The Laplace sum in x, y and z is Elliptic, but its
  // solver takes exactly two variables, and a right side of 1 leaves the type alone while it stops
  // the match with the model. Derivatives of v don't count when the unknown is u.
  const Case cases[] = {
      {parse("pdiff(u, x, 2) + pdiff(u, y, 2)"), u, SolverResultKind::Single,
       {classification, "PDE Type Detected: This is a Elliptic PDE", "Solution Found: PDE solved successfully",
        "General Solution: Solution: C_1 * sin(x * Pi) * sinh(y * Pi)"}},
      {parse("pdiff(u, x, 2) + pdiff(u, y, 2) + pdiff(u, z, 2)"), u, SolverResultKind::NoSolution,
       {classification, "PDE Type Detected: This is a Elliptic PDE", no_solver + "Elliptic }"}},
      // Diffusivity 3 and wave speed 2 are not the model problems.
      {parse("pdiff(u, t, 1) = 3*pdiff(u, x, 2)"), u, SolverResultKind::NoSolution,
       {classification, "PDE Type Detected: This is a Parabolic PDE", no_solver + "Parabolic }"}},
      {parse("pdiff(u, t, 2) = 4*pdiff(u, x, 2)"), u, SolverResultKind::NoSolution,
       {classification, "PDE Type Detected: This is a Hyperbolic PDE", no_solver + "Hyperbolic }"}},
      {parse("pdiff(u, x, 2) + pdiff(u, y, 2) = 1"), u, SolverResultKind::NoSolution,
       {classification, "PDE Type Detected: This is a Elliptic PDE", no_solver + "Elliptic }"}},
      // One independent variable once the dependent one is set apart.
      {parse("pdiff(u, x, 2) + u"), u, SolverResultKind::NoSolution,
       {classification,
        "Solver Status: PDE solving: ClassificationFailed { reason: \"Only second-order PDEs can be classified by "
        "type\" }"}},
      {parse("pdiff(u, t, 1) + pdiff(u, x, 1)"), u, SolverResultKind::NoSolution,
       {classification,
        "Solver Status: PDE solving: ClassificationFailed { reason: \"Only second-order PDEs can be classified by "
        "type\" }"}},
      // No derivative of the unknown: no PDE at all.
      {parse("x + y"), u, SolverResultKind::NoSolution, {not_pde}},
      {parse("x*t"), u, SolverResultKind::NoSolution, {not_pde}},
      {parse("pdiff(v, t, 1) - pdiff(v, x, 2)"), u, SolverResultKind::NoSolution, {not_pde}},
      {parse("x^2 - 4"), Symbol("x"), SolverResultKind::NoSolution, {not_pde}},
      {parse("2*x + 1"), Symbol("x"), SolverResultKind::NoSolution, {not_pde}},
  };
  const EducationalPDESolver solver;
  for (const Case& c : cases) {
    const auto [result, explanation] = solver.solve_with_explanation(c.equation, c.variable);
    EXPECT_EQ(result.kind(), c.kind) << c.equation.fmt_debug();
    EXPECT_EQ(step_texts(explanation), c.steps);
    EXPECT_EQ(explanation.total_steps, c.steps.size());
    // Every step is recorded under the one rule name Custom, so this list is as long as the list
    // of steps.
    EXPECT_EQ(explanation.rules_used, std::vector<std::string>(c.steps.size(), "Custom"));
    // Solving without an explanation must give the same result, failures included.
    EXPECT_EQ(solver.solve(c.equation, c.variable), result);
  }
}

TEST(EducationalPDESolver, TimeIsTheSecondVariable) {
  const EducationalPDESolver solver;
  // t is written first here, yet the answer has sin(x) in space and cos(t) in time. The walk puts
  // time last, and the solver takes the last variable as time.
  auto [wave, wave_steps] = solver.solve_with_explanation(parse("pdiff(u, t, 2) = pdiff(u, x, 2)"), u);
  ASSERT_EQ(wave.kind(), SolverResultKind::Single);
  EXPECT_EQ(wave_steps.steps[1].description, "This is a Hyperbolic PDE");
  // The solution is a sum of modes, and its first operand is the term for n = 1.
  EXPECT_EQ(wave.solutions()[0].operands()[0], parse("(A_1*cos(t) + B_1*sin(t))*sin(x)"));
  auto [heat, heat_steps] = solver.solve_with_explanation(parse("pdiff(u, x, 2) - pdiff(u, t, 1)"), u);
  ASSERT_EQ(heat.kind(), SolverResultKind::Single);
  EXPECT_EQ(heat_steps.steps[1].description, "This is a Parabolic PDE");
  EXPECT_EQ(heat.solutions()[0].operands()[0], parse("A_1*sin(x)*exp(-t)"));
  // The accessor returns one shared instance, not a new solver for each call.
  EXPECT_EQ(&educational_pde_solver(), &educational_pde_solver());
}

// Random sums of derivatives with small coefficients: a solution comes back
// exactly when the sum is a multiple of a model equation, and it is that
// model's series.
TEST(EducationalPDESolver, RandomEquationsSolvedOnlyWhenModel) {
  // The positions matter: the conditions below read c[0] as the factor of u_t, c[1] of u_xx, c[2]
  // of u_tt, and c[3] to c[6] as those of the lower-order terms. A new entry has to go at the end,
  // with kCount and lower_free extended to cover it.
  const char* derivatives[] = {"pdiff(u, t, 1)", "pdiff(u, x, 2)", "pdiff(u, t, 2)", "pdiff(u, x, 1)", "u", "1", "x"};
  constexpr int kCount = 7;
  std::mt19937 rng(20261217);
  std::uniform_int_distribution<int> coefficient(-2, 2), keep(0, 2);
  const EducationalPDESolver solver;
  int solved = 0;
  for (int trial = 0; trial < 400; ++trial) {
    int c[kCount];
    // Starting from 0 lets each term be appended with a plus sign, and the parentheses keep
    // negative factors readable to the parser: −2 gives "0 + (-2)*pdiff(u, t, 1)".
    std::string text = "0";
    for (int i = 0; i < kCount; ++i) {
      c[i] = keep(rng) == 0 ? 0 : coefficient(rng);
      // Bias towards the models: most trials keep only u_t, u_xx, u_tt.
      if (i > 2 && trial % 4 != 0) c[i] = 0;
      text += " + (" + std::to_string(c[i]) + ")*" + derivatives[i];
    }
    const bool lower_free = c[3] == 0 && c[4] == 0 && c[5] == 0 && c[6] == 0;
    // A multiple of u_t − u_xx has opposite factors on the two derivatives: 2 and −2 match, as do
    // −1 and 1, but 2 and −1 don't. The nonzero test keeps out the equation 0 = 0.
    const bool heat = lower_free && c[0] != 0 && c[2] == 0 && c[1] == -c[0];
    const bool wave = lower_free && c[0] == 0 && c[2] != 0 && c[1] == -c[2];
    // u_xx + u_tt = 0 is Laplace's equation in x and t.
    const bool laplace = lower_free && c[0] == 0 && c[2] != 0 && c[1] == c[2];
    const auto [result, explanation] = solver.solve_with_explanation(parse(text), u);
    // Checks both directions, a missed model as well as a solution for something else. It is an
    // ASSERT because solutions()[0] is read below.
    ASSERT_EQ(result.kind() == SolverResultKind::Single, heat || wave || laplace) << text;
    if (!heat && !wave && !laplace) continue;
    ++solved;
    const Expression& solution = result.solutions()[0];
    // The Laplace answer is a single product, so it is compared whole; operands()[0] would be just
    // one of its factors.
    if (laplace) {
      EXPECT_EQ(display_text(solution), "C_1 * sin(x * Pi) * sinh(t * Pi)") << text;
    } else {
      EXPECT_EQ(solution.operands()[0], parse(heat ? "A_1*sin(x)*exp(-t)" : "(A_1*cos(t) + B_1*sin(t))*sin(x)")) << text;
    }
  }
  // Guards against a run in which the random factors hardly ever hit a model and the checks above
  // are skipped.
  EXPECT_GT(solved, 10);
}

TEST(PdeMessages, EveryKeyHasItsText) {
  // Walks the enum by its numeric values, so this relies on the variants running from 0 to
  // kPdeMessageCount − 1 without gaps.
  for (std::uint8_t k = 0; k < kPdeMessageCount; ++k) {
    auto text = get_pde_message(PdeMessageKey{static_cast<PdeMessageVariant>(k)});
    ASSERT_TRUE(text.has_value());
    EXPECT_GT(text->size(), 100u);
  }
  // 44 is the length of the expected opening, so the rest of the text can change freely.
  EXPECT_EQ(get_pde_message(PdeMessageKey{PdeMessageVariant::PdeDefinition})->substr(0, 44),
            "A **Partial Differential Equation (PDE)** is");
  EXPECT_TRUE(get_pde_message(PdeMessageKey{PdeMessageVariant::SpectralMethods})->ends_with("weather prediction."));
  // The first value past the last variant gives an empty optional.
  EXPECT_FALSE(get_pde_message(PdeMessageKey{static_cast<PdeMessageVariant>(kPdeMessageCount)}).has_value());
}

}  // namespace
}  // namespace pde_test
