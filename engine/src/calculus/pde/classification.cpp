#include "calculus/pde/classification.hpp"

#include <algorithm>
#include <string_view>

#include "calculus/pde/independent_variables.hpp"

namespace quorvane::inline calculus {

namespace {

bool has_name(const std::vector<Symbol>& variables, std::string_view name) {
  return std::ranges::any_of(variables, [&](const Symbol& s) { return s.name() == name; });
}

bool is_space_name(std::string_view name) { return name == "x" || name == "space"; }

bool is_time_and_space(const Symbol& a, const Symbol& b) {
  return (is_time_name(a.name()) && is_space_name(b.name())) || (is_space_name(a.name()) && is_time_name(b.name()));
}

}  // namespace

Result<PdeType, ErrorText> classify_pde(const Pde& pde) {
  const auto& vars = pde.independent_variables;
  if (vars.size() < 2) return ErrorText{kOnlySecondOrderClassified};
  if (has_name(vars, "x") && has_name(vars, "y") && pde.equation.is_add()) return PdeType::Elliptic;
  if (vars.size() == 2 && is_time_and_space(vars[0], vars[1])) {
    return pde.equation.is_mul() ? PdeType::Hyperbolic : PdeType::Parabolic;
  }
  return PdeType::Parabolic;
}

}  // namespace quorvane::calculus
