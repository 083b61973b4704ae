#pragma once
// The members shared by the three separation-solver classes: a constructor
// with 10 terms, withMaxTerms keeping the 64 bits of the script's integer,
// and the fixed answers of the engine solver.
#include <cstdint>
#include <string>
#include <vector>

#include "conversions/pde_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node {

template <class Solver>
std::string solver_name(const Solver& s) {
  return std::string(s.name());
}
template <class Solver>
std::string solver_description(const Solver& s) {
  return std::string(s.description());
}
template <class Solver>
bool solver_can_solve(const Solver& s, const quorvane::PdeType& type) {
  return s.can_solve(type);
}
template <class Solver>
std::uint8_t solver_priority(const Solver& s) {
  return s.priority();
}

template <class W>
std::vector<MemberEntry> separation_solver_members() {
  using Solver = typename W::Value;
  return {
      default_constructor<W>(),
      static_method<&Solver::with_max_terms>("withMaxTerms", "maxTerms"),
      method<W, &solver_can_solve<Solver>>("canSolve", "pdeType"),
      method<W, &solver_description<Solver>>("description"),
      method<W, &solver_name<Solver>>("name"),
      method<W, &solver_priority<Solver>>("priority"),
  };
}

}  // namespace quorvane_node
