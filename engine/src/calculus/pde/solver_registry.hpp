#pragma once
// The PDE solvers by class, each list in descending priority. The default
// registry holds a heat solver under Parabolic, a wave solver under
// Hyperbolic and a Laplace solver under Elliptic, each with 10 terms.
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "calculus/pde/pde_solver.hpp"

namespace quorvane::inline calculus {

class PDESolverRegistry {
 public:
  using SolverList = std::vector<std::shared_ptr<const PDESolver>>;

  // The default registry.
  PDESolverRegistry();

  // Appends the solver under the type; a stable sort keeps solvers of equal
  // priority in registration order.
  void register_solver(PdeType type, std::shared_ptr<const PDESolver> solver);
  // The list of the type, or null when the type has none.
  const SolverList* solvers_for(PdeType type) const noexcept;
  // The types with an entry, in the order each was first registered.
  std::vector<PdeType> registered_types() const;
  // The solvers summed over all types.
  std::uint64_t solver_count() const noexcept;

 private:
  std::vector<std::pair<PdeType, SolverList>> entries_;
};

}  // namespace quorvane::calculus
