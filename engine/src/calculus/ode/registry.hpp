#pragma once
// The first-order solvers by kind of equation, tried in a fixed priority
// order: the first solver that accepts an equation decides, and its failure
// is final.
#include <memory>
#include <unordered_map>
#include <vector>

#include "solving/solvers/solver_result.hpp"
#include "calculus/ode/first_order_solver.hpp"
#include "calculus/ode/ode_type.hpp"

namespace quorvane::inline calculus {

class ODESolverRegistry {
 public:
  // Separable, linear and homogeneous solvers, tried in that order.
  ODESolverRegistry();

  // Single with the solution, or Partial with nothing found when no solver
  // accepts the equation or the accepting one fails. Never an error.
  SolverResult solve_ode(const Expression& equation, const Symbol& dependent, const Symbol& independent) const;

  const std::vector<ODEType>& priority_order() const noexcept { return priority_order_; }
  // The solver of a type, or null.
  const FirstOrderSolver* solver_for(ODEType type) const;

 private:
  std::unordered_map<ODEType, std::shared_ptr<const FirstOrderSolver>> solvers_;
  std::vector<ODEType> priority_order_;
};

// ODE_REGISTRY: the process-wide registry of solveOde, made on first use
// and never destroyed.
const ODESolverRegistry& ode_registry();

}  // namespace quorvane::calculus
