/*
 * Keeps a small list of pairs, one per PDE class, and finds a class by linear search. Registration
 * creates a missing entry and sorts its solvers at once, so a lookup returns a list ready to be
 * tried from front to back.
 */
#include "calculus/pde/solver_registry.hpp"

#include <algorithm>

#include "calculus/pde/standard/models.hpp"

namespace quorvane::inline calculus {

PDESolverRegistry::PDESolverRegistry() {
  register_solver(PdeType::Parabolic, std::make_shared<const HeatEquationSolver>());
  register_solver(PdeType::Hyperbolic, std::make_shared<const WaveEquationSolver>());
  register_solver(PdeType::Elliptic, std::make_shared<const LaplaceEquationSolver>());
}

void PDESolverRegistry::register_solver(PdeType type, std::shared_ptr<const PDESolver> solver) {
  auto entry = std::ranges::find(entries_, type, &std::pair<PdeType, SolverList>::first);
  // An insert can move the storage, so entry has to take the returned iterator before it is used
  // again.
  if (entry == entries_.end()) entry = entries_.insert(entry, {type, {}});
  SolverList& list = entry->second;
  list.push_back(std::move(solver));
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
}

// The pointer leads into entries_, so it must not be kept across the registration of a new type or
// beyond the registry's life.
const PDESolverRegistry::SolverList* PDESolverRegistry::solvers_for(PdeType type) const noexcept {
  auto entry = std::ranges::find(entries_, type, &std::pair<PdeType, SolverList>::first);
  return entry == entries_.end() ? nullptr : &entry->second;
}

std::vector<PdeType> PDESolverRegistry::registered_types() const {
  std::vector<PdeType> out;
  out.reserve(entries_.size());
  for (const auto& [type, list] : entries_) out.push_back(type);
  return out;
}

std::uint64_t PDESolverRegistry::solver_count() const noexcept {
  std::uint64_t n = 0;
  for (const auto& [type, list] : entries_) n += list.size();
  return n;
}

}  // namespace quorvane::calculus
