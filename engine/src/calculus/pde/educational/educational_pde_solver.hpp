#pragma once
// Solving a PDE given as a plain expression, with explanation steps: decide
// that it is a PDE, gather its independent variables, classify it, and try
// the registry's solvers for its class. Every failure ends as NoSolution
// with the reason in the last step; nothing here fails.
#include <vector>

#include "solving/solvers/solver_result.hpp"
#include "calculus/pde/solver_registry.hpp"

namespace quorvane::inline calculus {

class EducationalPDESolver {
 public:
  // A fresh default registry.
  EducationalPDESolver() = default;

  // True when the equation (a relation l = r read as l − r) shows ∂ in its
  // display text or holds a partial derivative call (derivative_combination.hpp).
  bool is_pde(const Expression& equation) const;
  SolverResultWithSteps solve_pde(const Expression& equation, const Symbol& variable,
                                  const std::vector<Symbol>& independent_variables) const;
  // NoSolution with the one step "Equation Analysis" when the equation is
  // no PDE in `variable` (it neither shows ∂ nor holds a partial derivative
  // of `variable`); otherwise solve_pde of the one-sided equation with the
  // extracted variables.
  SolverResultWithSteps solve_with_explanation(const Expression& equation, const Symbol& variable) const;
  SolverResult solve(const Expression& equation, const Symbol& variable) const;

  const PDESolverRegistry& registry() const noexcept { return registry_; }

 private:
  PDESolverRegistry registry_;
};

// EDUCATIONAL_PDE_SOLVER: the process-wide solver of the Expression method
// and the smart solver, made on first use and never destroyed.
const EducationalPDESolver& educational_pde_solver();

}  // namespace quorvane::calculus
