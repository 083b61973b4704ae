/*
 * Solves a polynomial equation and builds a worked explanation beside it. The equation is first
 * brought to the form e = 0; its degree then picks the wording of the opening steps, and a search
 * through rational candidates may add steps showing one root. The solutions themselves come from a
 * separate call to solve_polynomial, so the search shapes the explanation but not the result. The
 * closing steps are filled from that result, and readers see the steps in the order they are
 * pushed into one vector.
 */
#include "solving/solvers/polynomial/educational.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "solving/solvers/equation_form.hpp"
#include "solving/solvers/polynomial/rational_roots.hpp"
#include "solving/solvers/polynomial/solver.hpp"
#include "core/display.hpp"
#include "core/zero_one.hpp"
#include "educational/message_builder.hpp"
#include "formatter/latex_formatter.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline solving {

namespace {

constexpr MessageCategory kCategory = MessageCategory::PolynomialEquations;

// A formatter failure is not passed on: the plain display text takes the place of the LaTeX, so
// the step still gets its text.
std::string latex_of(const Expression& e) {
  FormatResult r = to_latex_with_depth(e, LaTeXContext{}, 0);
  return r.ok() ? r.value() : display_text(e);
}

// Every template used here is in the registry; a missing one is a fault of
// the registry, reported by the exception the bindings turn into an error.
Step build(MessageBuilder builder) {
  std::optional<Step> step = builder.build();
  if (!step) throw std::logic_error("explanation template missing from the message registry");
  return std::move(*step);
}

const char* degree_name(std::uint32_t d) {
  if (d == 4) return "quartic equation";
  if (d == 3) return "cubic equation";
  return "polynomial equation";
}

const char* strategy_description(std::uint32_t d) {
  if (d == 4) return "Test rational roots using the Rational Root Theorem, then reduce to lower-degree polynomials";
  if (d == 3)
    return "Test rational roots using the Rational Root Theorem, then factor completely using synthetic division";
  return "Apply appropriate polynomial solution techniques";
}

// The value of the last Integer among the top-level terms of a sum; 0 when
// there is none.
std::int64_t constant_term(const Expression& e) {
  // Zero doubles as the signal for no integer constant, on which add_rational_root_steps stops
  // without adding a step.
  std::int64_t t = 0;
  for (const Expression& term : e.operands())
    if (term.is_integer()) t = term.integer_value();
  return t;
}

// Whole values print without a denominator, so a list reads like -1, -1/2, 1/2, 1.
std::string joined(const std::vector<mpq_class>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ", ";
    out += values[i].get_str();
  }
  return out;
}

// The integer leading coefficient of a polynomial in the variable with
// rational coefficients; 1 for any other equation.
mpz_class leading_coefficient(const Expression& e, const Symbol& variable) {
  // Expanding first lets products and powers of sums show their coefficients. The sign is dropped
  // because the candidates come in ± pairs: -2·x^2 + 3 gives 2.
  const auto c = rational_coefficients(expand(e.simplify()), variable);
  if (!c || c->empty() || c->back().get_den() != 1) return 1;
  return abs(c->back().get_num());
}

// ±p/q for the divisors p of |t| and q of the leading coefficient,
// ascending; nothing beyond the bound.
std::optional<std::vector<mpq_class>> explained_candidates(std::int64_t t, const mpz_class& leading) {
  auto candidates = rational_root_candidates(mpz_from_int(t), leading);
  // Two limits apply: rational_root_candidates gives nothing for values outside 64 bits or for too
  // many divisor pairs, and the limit here keeps the printed list short.
  if (!candidates || candidates->size() > kMaxRationalRootCandidates) return std::nullopt;
  return candidates;
}

void add_rational_root_steps(const Expression& e, const Symbol& variable, std::vector<Step>& steps) {
  // A product or a lone power has no top-level constant to take divisors from, so it gets no
  // search steps.
  if (!e.is_add() || e.operands().empty()) return;
  const std::int64_t t = constant_term(e);
  if (t == 0) return;
  const mpz_class leading = leading_coefficient(e, variable);
  const std::optional<std::vector<mpq_class>> candidates = explained_candidates(t, leading);
  if (!candidates) return;
  const std::string equation = latex_of(e);
  steps.push_back(build(MessageBuilder(kCategory, MessageType::RationalRootTheorem, 0)
                            .with_substitution("constant_term", std::to_string(t))
                            .with_substitution("leading_coeff", leading.get_str())
                            .with_substitution("candidates", joined(*candidates))));
  const std::string name(variable.name());
  // Candidates ascend, so the root shown is the smallest one among them. For x^2 - 3·x + 2 the
  // list is -2, -1, 1, 2; the first two give 12 and 6, and 1 gives 0.
  for (const mpq_class& k : *candidates) {
    const Expression value =
        PolynomialSolver::substitute_variable(e, variable, rational_expression(k)).simplify();
    if (!is_zero(value)) continue;
    const std::string root = k.get_str();
    steps.push_back(build(MessageBuilder(kCategory, MessageType::RationalRootTheorem, 1)
                              .with_substitution("variable", name)
                              .with_substitution("candidate", root)
                              .with_substitution("equation", equation)
                              .with_substitution("evaluation", latex_of(value))
                              .with_substitution("result", "= 0 (Root found!)")));
    steps.push_back(build(MessageBuilder(kCategory, MessageType::SyntheticDivision, 0)
                              .with_substitution("variable", name)
                              .with_substitution("root", root)
                              .with_substitution("polynomial", equation)));
    // The sign is written out so that a negative root reads naturally: 2 gives (x - 2), and -2
    // gives (x + 2) rather than (x - -2).
    const std::string factor = k >= 0 ? "(" + name + " - " + root + ")"
                                      : "(" + name + " + " + mpq_class(-k).get_str() + ")";
    steps.push_back(build(MessageBuilder(kCategory, MessageType::CompleteFactorization, 0)
                              .with_substitution("original_polynomial", equation)
                              .with_substitution("factored_form", factor)));
    // One root is enough for the illustration; the solutions are reported later from
    // solve_polynomial.
    return;
  }
}

// The roots that are real numbers, not complex ones.
std::size_t real_count(const std::vector<Expression>& roots) {
  return static_cast<std::size_t>(
      std::count_if(roots.begin(), roots.end(), [](const Expression& r) { return !r.is(ExprKind::Complex); }));
}

}  // namespace

SolverResultWithSteps polynomial_solve_with_explanation(const Expression& equation, const Symbol& variable) {
  const std::optional<Expression> zero_form = equation_as_zero(equation);
  if (!zero_form)
    return not_an_equation(equation);
  const Expression& e = *zero_form;
  // The degree is taken from the zero form, so terms from both sides of the equation count.
  const std::uint32_t d = PolynomialSolver::find_polynomial_degree(e, variable);
  const std::string equation_latex = latex_of(e);
  const std::string name(variable.name());
  std::vector<Step> steps;
  steps.push_back(build(MessageBuilder(kCategory, MessageType::Introduction, 0)
                            .with_substitution("equation", equation_latex)
                            .with_substitution("degree", std::to_string(d))
                            .with_substitution("degree_name", degree_name(d))));
  steps.push_back(build(MessageBuilder(kCategory, MessageType::Strategy, 0)
                            .with_substitution("degree", std::to_string(d))
                            .with_substitution("strategy_description", strategy_description(d))));
  // This adds no step when the search does not apply, one when no candidate is a root and four
  // when one is, so the later steps have no fixed index.
  add_rational_root_steps(e, variable, steps);

  SolverResult result = solve_polynomial(e, variable);
  // roots may refer to storage inside result, so result must not be moved before the return
  // statement, after the last read of roots.
  const std::vector<Expression>& roots = result.solutions();
  std::string solutions = "No solutions found";
  if (!roots.empty()) {
    solutions.clear();
    for (std::size_t i = 0; i < roots.size(); ++i) {
      if (i > 0) solutions += "\n";
      solutions += name + " = " + latex_of(roots[i]);
    }
  }
  // The count is the length of the returned list, so 0 goes with the placeholder text.
  steps.push_back(build(MessageBuilder(kCategory, MessageType::Result, 0)
                            .with_substitution("equation", equation_latex)
                            .with_substitution("solutions", solutions)
                            .with_substitution("count", std::to_string(roots.size()))));
  const bool listed = result.kind() == SolverResultKind::Multiple || result.kind() == SolverResultKind::Partial;
  if (listed && !roots.empty()) {
    // The first root is put back into e and the simplified value is shown as it comes, without a
    // comparison with zero; a floating-point root can leave a small remainder.
    const Expression value = PolynomialSolver::substitute_variable(e, variable, roots.front()).simplify();
    steps.push_back(build(MessageBuilder(kCategory, MessageType::Verification, 0)
                              .with_substitution("variable", name)
                              .with_substitution("root", latex_of(roots.front()))
                              .with_substitution("verification_expression", equation_latex)
                              .with_substitution("result", latex_of(value))));
  }
  // This step is added even without roots, and then reports a real count of 0.
  steps.push_back(build(MessageBuilder(kCategory, MessageType::Insight, 0)
                            .with_substitution("degree", std::to_string(d))
                            .with_substitution("real_count", std::to_string(real_count(roots)))));
  return {std::move(result), StepByStepExplanation::from_steps(std::move(steps))};
}

}  // namespace quorvane::solving
