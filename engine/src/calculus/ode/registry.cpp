#include "calculus/ode/registry.hpp"

#include "calculus/ode/first_order.hpp"

namespace quorvane::inline calculus {

ODESolverRegistry::ODESolverRegistry()
    : solvers_{{ODEType::Separable, std::make_shared<const SeparableSolverAdapter>()},
               {ODEType::LinearFirstOrder, std::make_shared<const LinearFirstOrderSolverAdapter>()},
               {ODEType::Homogeneous, std::make_shared<const HomogeneousSolverAdapter>()}},
      priority_order_{ODEType::Separable, ODEType::LinearFirstOrder, ODEType::Homogeneous} {}

const FirstOrderSolver* ODESolverRegistry::solver_for(ODEType type) const {
  auto entry = solvers_.find(type);
  return entry == solvers_.end() ? nullptr : entry->second.get();
}

SolverResult ODESolverRegistry::solve_ode(const Expression& equation, const Symbol& dependent,
                                          const Symbol& independent) const {
  for (ODEType type : priority_order_) {
    const FirstOrderSolver* solver = solver_for(type);
    if (solver == nullptr || !solver->can_solve(equation, dependent, independent)) continue;
    ODEResult solution = solver->solve(equation, dependent, independent);
    // A solver that fails has not shown that no solution exists: the
    // answer is Partial with nothing found, never NoSolution.
    return solution ? SolverResult::single(std::move(solution).value()) : SolverResult::partial({});
  }
  // No solver accepted the equation: UnknownType ("No suitable solver found
  // after trying all registered methods"), reported as nothing found.
  return SolverResult::partial({});
}

const ODESolverRegistry& ode_registry() {
  static const ODESolverRegistry* const registry = new ODESolverRegistry();
  return *registry;
}

}  // namespace quorvane::calculus
