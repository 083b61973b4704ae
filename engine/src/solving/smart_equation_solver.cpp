#include "solving/smart_equation_solver.hpp"

#include <array>
#include <set>
#include <string>

#include "solving/equation_analyzer.hpp"
#include "solving/solvers/differential_equations.hpp"
#include "solving/solvers/equation_form.hpp"
#include "solving/solvers/factored_form.hpp"
#include "solving/solvers/linear.hpp"
#include "solving/solvers/matrix_equations.hpp"
#include "solving/solvers/polynomial/educational.hpp"
#include "solving/solvers/polynomial/solver.hpp"
#include "solving/solvers/quadratic.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline solving {

namespace {

struct TypeTexts {
  const char* analysis;
  const char* selection;
};

constexpr const char* kNoSolver = "No specialized solver available for this equation type";
constexpr const char* kPolynomialSolver = "Using polynomial solver";

// Indexed by EquationType. The analyses of the polynomial types are
// followed by the degree and ")".
constexpr std::array<TypeTexts, 12> kTypeTexts = {{
    {"Detected constant equation (no variables)", kNoSolver},
    {"Detected linear equation (highest degree: ", "Using linear equation solver (isolation method)"},
    {"Detected quadratic equation (highest degree: ", "Using quadratic equation solver (quadratic formula)"},
    {"Detected cubic equation (highest degree: ", kPolynomialSolver},
    {"Detected quartic equation (highest degree: ", kPolynomialSolver},
    {"Detected system of equations (multiple variables)", "Using system equation solver"},
    {"Detected transcendental equation (contains trig/exp/log functions)", kNoSolver},
    {"Detected numerical equation (requires numerical methods - polynomial degree > 4 or mixed transcendental)",
     "Using numerical solver (Newton-Raphson method with numerical differentiation)"},
    {"Detected matrix equation (contains noncommutative symbols)", "Using matrix equation solver (left/right division)"},
    {"Detected ordinary differential equation (contains derivatives)",
     "Using ODE solver (separable/linear/exact methods)"},
    {"Detected partial differential equation (contains partial derivatives)",
     "Using PDE solver (method of characteristics/separation of variables)"},
    {"Unknown equation type", kNoSolver},
}};

bool is_polynomial_type(EquationType t) { return t >= EquationType::Linear && t <= EquationType::Quartic; }

// The own steps of a product solved factor by factor: no type's solver
// takes it whole, so no type is named.
constexpr TypeTexts kFactoredTexts = {
    "Detected factored equation (a product or quotient of factors in the variable)",
    "Solving each factor of the product on its own (a product is zero where one of its factors is)"};

// The analysis text of a type; those of the polynomial types end with the
// degree and ")".
std::string analysis_text(EquationType type, std::uint64_t degree) {
  std::string text = kTypeTexts[static_cast<std::size_t>(type)].analysis;
  if (is_polynomial_type(type)) text += std::to_string(degree) + ")";
  return text;
}

// What is left unsolved: a number other than zero has no root, zero is
// solved by every value, and anything else is not known to have none.
SolverResult unsolved(const Expression& e, const Symbol& variable) {
  const Expression s = e.simplify();
  if (!contains_variable(s, variable) && s.is_number())
    return is_zero(s) ? SolverResult::infinite_solutions() : SolverResult::no_solution();
  return SolverResult::partial({});
}

MathResult<SolverResultWithSteps> dispatch(EquationType type, std::uint32_t degree, const Expression& e,
                                           const Symbol& variable) {
  // Other symbols beside the variable are parameters: the degree in the
  // variable chooses the solver.
  if (type == EquationType::System)
    type = degree == 1 ? EquationType::Linear : degree == 2 ? EquationType::Quadratic : EquationType::Cubic;
  switch (type) {
    case EquationType::Linear: return LinearSolver().solve_with_explanation(e, variable);
    case EquationType::Quadratic: return QuadraticSolver().solve_with_explanation(e, variable);
    case EquationType::Cubic:
    case EquationType::Quartic: return polynomial_solve_with_explanation(e, variable);
    case EquationType::Matrix: return MatrixEquationSolver().solve_with_explanation(e, variable);
    case EquationType::ODE: return solve_ode_with_steps(e, variable);
    case EquationType::PDE: return solve_pde_with_steps(e, variable);
    default: break;
  }
  std::vector<Step> steps;
  if (type == EquationType::Numerical) {
    steps.emplace_back("Numerical Method Required", "This equation requires numerical methods to solve for " +
                                                        std::string(variable.name()) +
                                                        ". Newton-Raphson method integration is available.");
    steps.emplace_back("Method Description",
                       "Newton-Raphson method with numerical differentiation provides robust convergence for "
                       "smooth functions.");
    // A polynomial of high degree still has its rational roots found.
    return SolverResultWithSteps{solve_polynomial(e, variable), StepByStepExplanation::from_steps(std::move(steps))};
  }
  steps.emplace_back("Status", "This equation type is not yet fully implemented");
  return SolverResultWithSteps{unsolved(e, variable), StepByStepExplanation::from_steps(std::move(steps))};
}

// Classified and solved as it stands: the analysis, the choice of solver and
// that solver's steps.
MathResult<SolverResultWithSteps> solve_by_type(const Expression& e, const Symbol& variable) {
  const std::uint32_t degree = EquationAnalyzer::find_highest_degree(e, variable);
  const EquationType type = EquationAnalyzer::analyze(e, variable);
  std::vector<Step> steps{Step("Equation Analysis", analysis_text(type, degree)),
                          Step("Solver Selection", kTypeTexts[static_cast<std::size_t>(type)].selection)};
  MathResult<SolverResultWithSteps> solved = dispatch(type, degree, e, variable);
  if (!solved.ok()) return std::move(solved).error();
  auto& [result, explanation] = solved.value();
  for (Step& step : explanation.steps) steps.push_back(std::move(step));
  return SolverResultWithSteps{std::move(result), StepByStepExplanation::from_steps(std::move(steps))};
}

bool is_algebraic(const Expression& e) {
  return e.is_commutative() && !EquationAnalyzer::has_derivatives(e) && !EquationAnalyzer::has_partial_derivatives(e);
}

// Products and powers of sums are multiplied out, so that (x − 1)·(x − 2)
// is seen as the quadratic it is.
MathResult<SolverResultWithSteps> solve_expanded(const Expression& e, const Symbol& variable) {
  return solve_by_type(is_algebraic(e) ? expand(e.simplify()) : e, variable);
}

// A simplified algebraic product solved factor by factor; none when it is
// no such product.
std::optional<SolverResultWithSteps> solve_factored(const std::vector<FactorPower>& factors, const Symbol& variable) {
  const auto solve_factor = [&](const Expression& f) {
    auto r = solve_expanded(f, variable);
    return r.ok() ? std::get<SolverResult>(std::move(r).value()) : SolverResult::partial({});
  };
  std::optional<SolverResult> result = solve_factor_by_factor(factors, variable, solve_factor);
  if (!result) return std::nullopt;
  std::vector<Step> steps{Step("Equation Analysis", kFactoredTexts.analysis),
                          Step("Solver Selection", kFactoredTexts.selection)};
  return SolverResultWithSteps{std::move(*result), StepByStepExplanation::from_steps(std::move(steps))};
}

bool in_part(const SolverResult& r) { return r.kind() == SolverResultKind::Partial; }

// Whether the expanded form is one that the solvers of its type solve: a
// polynomial of degree at most 4 that expansion multiplied out. Products
// beyond are not expanded at all.
bool solved_by_type(const Expression& expanded, std::uint64_t degree, const Symbol& variable) {
  return EquationAnalyzer::analyze(expanded, variable) != EquationType::Numerical &&
         EquationAnalyzer::find_highest_degree(expanded, variable) == degree;
}

}  // namespace

MathResult<SolverResultWithSteps> SmartEquationSolver::solve_with_equation(const Expression& equation,
                                                                           const Symbol& variable) const {
  // A relation other than equality is left whole: the analysis finds no
  // degree in it and nothing is solved.
  const Expression e = equation_as_zero(equation).value_or(equation);
  if (!is_algebraic(e)) return solve_by_type(e, variable);
  const Expression simplified = e.simplify();
  // A product within the reach of the solvers is multiplied out and solved
  // by its type; one beyond (degree above 4 counting its denominators, an
  // expansion left unfinished, or roots the solver of its type finds only
  // in part) factor by factor.
  const std::vector<FactorPower> factors = factors_in(simplified, variable);
  if (factored_degree(factors, variable, FactorSides::All) <= 4) {
    Expression expanded = expand(simplified);
    if (solved_by_type(expanded, factored_degree(factors, variable), variable)) {
      MathResult<SolverResultWithSteps> by_type = solve_by_type(std::move(expanded), variable);
      if (!by_type.ok() || !in_part(std::get<SolverResult>(by_type.value()))) return by_type;
      std::optional<SolverResultWithSteps> factored = solve_factored(factors, variable);
      return factored && !in_part(std::get<SolverResult>(*factored)) ? std::move(*factored) : std::move(by_type);
    }
  }
  if (auto factored = solve_factored(factors, variable)) return std::move(*factored);
  return solve_by_type(expand(simplified), variable);
}

MathResult<SolverResultWithSteps> SmartEquationSolver::solve(const Expression& equation) const {
  std::set<std::string> names;
  EquationAnalyzer::collect_variables(equation_as_zero(equation).value_or(equation), names);
  if (names.empty()) return SolverResultWithSteps{SolverResult::no_solution(), StepByStepExplanation::from_steps({})};
  return solve_with_equation(equation, Symbol(*names.begin()));
}

}  // namespace quorvane::solving
