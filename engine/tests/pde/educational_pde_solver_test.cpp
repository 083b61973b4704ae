// Explained PDE solving from a plain expression, the variable walk under
// it, and the table of PDE texts.
#include "calculus/pde/educational/educational_pde_solver.hpp"
#include "calculus/pde/independent_variables.hpp"
#include "calculus/pde/pde_messages.hpp"
#include "core/display.hpp"
#include "support.hpp"

namespace pde_test {
namespace {

const Symbol u("u");

std::vector<std::string> step_texts(const StepByStepExplanation& e) {
  std::vector<std::string> out;
  for (const Step& s : e.steps) out.push_back(s.title + ": " + s.description);
  return out;
}

TEST(EducationalPDESolver, IsPdeCountsNamesOrSeesThePartialSign) {
  const EducationalPDESolver solver;
  EXPECT_TRUE(solver.is_pde(parse("x + y")));
  EXPECT_FALSE(solver.is_pde(parse("x^2 + 1")));
  EXPECT_FALSE(solver.is_pde(sym("u")));
  EXPECT_FALSE(solver.is_pde(parse("2*x + 1")));
  EXPECT_TRUE(solver.is_pde(sym("∂u")));
  // A scalar and a matrix x are one name.
  EXPECT_FALSE(solver.is_pde(Expression::raw_add({sym("x"), Expression::symbol(Symbol::matrix("x"))})));
  // Symbols inside other kinds of node are not counted.
  EXPECT_FALSE(solver.is_pde(Expression::raw_add({sym("x"), Expression::set({sym("y")})})));
}

TEST(ExtractIndependentVars, WalkOrderWithTimeLast) {
  struct Case {
    Expression equation;
    std::vector<Symbol> expected;
  };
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
  Expression deep = sym("y");
  for (int i = 0; i < 200000; ++i) deep = Expression::function("f", {deep});
  deep = Expression::raw_add({sym("x"), deep});
  EXPECT_EQ(extract_independent_vars(deep, u), symbols({"x", "y"}));
  EXPECT_EQ(count_variable_names(deep), 2u);

  // At the depth the addon accepts, the display text behind is_pde is safe too.
  Expression limit = sym("y");
  for (std::uint32_t i = 0; i + 1 < kMaxExpressionDepth; ++i) limit = Expression::function("f", {limit});
  EXPECT_TRUE(EducationalPDESolver().is_pde(Expression::raw_add({sym("x"), limit})));
}

TEST(EducationalPDESolver, ExplainedSolves) {
  const std::string classification = "PDE Classification: Analyzing partial differential equation structure";
  struct Case {
    Expression equation;
    Symbol variable;
    SolverResultKind kind;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {parse("x + y"), u, SolverResultKind::Single,
       {classification, "PDE Type Detected: This is a Elliptic PDE", "Solution Found: PDE solved successfully",
        "General Solution: Solution: C_1 * sin(x * Pi) * sinh(y * Pi)"}},
      {parse("x + y + z"), u, SolverResultKind::NoSolution,
       {classification, "PDE Type Detected: This is a Elliptic PDE",
        "Solver Status: PDE solving: NoSolverAvailable { pde_type: Elliptic }"}},
      // Two names, but one of them is the dependent variable.
      {parse("u + x"), u, SolverResultKind::NoSolution,
       {classification,
        "Solver Status: PDE solving: ClassificationFailed { reason: \"Only second-order PDEs can be classified by "
        "type\" }"}},
      {parse("x^2 - 4"), Symbol("x"), SolverResultKind::NoSolution,
       {"Equation Analysis: This equation does not appear to be a PDE"}},
      {parse("2*x + 1"), Symbol("x"), SolverResultKind::NoSolution,
       {"Equation Analysis: This equation does not appear to be a PDE"}},
  };
  const EducationalPDESolver solver;
  for (const Case& c : cases) {
    const auto [result, explanation] = solver.solve_with_explanation(c.equation, c.variable);
    EXPECT_EQ(result.kind(), c.kind) << c.equation.fmt_debug();
    EXPECT_EQ(step_texts(explanation), c.steps);
    EXPECT_EQ(explanation.total_steps, c.steps.size());
    EXPECT_EQ(explanation.rules_used, std::vector<std::string>(c.steps.size(), "Custom"));
    EXPECT_EQ(solver.solve(c.equation, c.variable), result);
  }
}

TEST(EducationalPDESolver, TimeIsTheSecondVariable) {
  const EducationalPDESolver solver;
  // x·t is a product in time and space: the wave series with t as time.
  auto [wave, wave_steps] = solver.solve_with_explanation(parse("t*x"), u);
  ASSERT_EQ(wave.kind(), SolverResultKind::Single);
  EXPECT_EQ(wave_steps.steps[1].description, "This is a Hyperbolic PDE");
  EXPECT_EQ(wave.solutions()[0].operands()[0], parse("(A_1*cos(t) + B_1*sin(t))*sin(x)"));
  auto [heat, heat_steps] = solver.solve_with_explanation(parse("t + x"), u);
  EXPECT_EQ(heat_steps.steps[1].description, "This is a Parabolic PDE");
  EXPECT_EQ(heat.solutions()[0].operands()[0], parse("A_1*sin(x)*exp(-t)"));
  EXPECT_EQ(&educational_pde_solver(), &educational_pde_solver());
}

TEST(PdeMessages, EveryKeyHasItsText) {
  for (std::uint8_t k = 0; k < kPdeMessageCount; ++k) {
    auto text = get_pde_message(PdeMessageKey{static_cast<PdeMessageVariant>(k)});
    ASSERT_TRUE(text.has_value());
    EXPECT_GT(text->size(), 100u);
  }
  EXPECT_EQ(get_pde_message(PdeMessageKey{PdeMessageVariant::PdeDefinition})->substr(0, 44),
            "A **Partial Differential Equation (PDE)** is");
  EXPECT_TRUE(get_pde_message(PdeMessageKey{PdeMessageVariant::SpectralMethods})->ends_with("weather prediction."));
  EXPECT_FALSE(get_pde_message(PdeMessageKey{static_cast<PdeMessageVariant>(kPdeMessageCount)}).has_value());
}

}  // namespace
}  // namespace pde_test
