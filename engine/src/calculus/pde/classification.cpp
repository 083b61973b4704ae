#include "calculus/pde/classification.hpp"

#include <algorithm>
#include <string_view>

#include "calculus/pde/derivative_combination.hpp"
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

PdeType type_by_discriminant(const DerivativeCombination& read) {
  const Expression a = read.coefficient_of({2, 0});
  const Expression b = read.coefficient_of({1, 1});
  const Expression c = read.coefficient_of({0, 2});
  const Expression discriminant =
      Expression::add(Expression::mul(b, b), Expression::mul({Expression::integer(-4), a, c}));
  const int sign = discriminant.number().sign();
  return sign < 0 ? PdeType::Elliptic : sign == 0 ? PdeType::Parabolic : PdeType::Hyperbolic;
}

}  // namespace

Result<PdeType, ErrorText> classify_pde(const Pde& pde) {
  const auto& vars = pde.independent_variables;
  if (vars.size() < 2) return ErrorText{kOnlySecondOrderClassified};
  if (auto read = read_derivative_combination(pde); read && !read->terms.empty()) {
    if (read->highest_order() != 2) return ErrorText{kOnlySecondOrderClassified};
    if (vars.size() == 2) return type_by_discriminant(*read);
  }
  if (has_name(vars, "x") && has_name(vars, "y") && pde.equation.is_add()) return PdeType::Elliptic;
  if (vars.size() == 2 && is_time_and_space(vars[0], vars[1])) {
    return pde.equation.is_mul() ? PdeType::Hyperbolic : PdeType::Parabolic;
  }
  return PdeType::Parabolic;
}

}  // namespace quorvane::calculus
