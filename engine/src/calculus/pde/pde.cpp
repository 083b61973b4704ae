/*
 * Judges an equation by surface facts, the number of independent variables and the kind of its top
 * node, without looking at its derivatives.
 */
#include "calculus/pde/pde.hpp"

#include <array>

namespace quorvane::inline calculus {

std::string_view pde_type_name(PdeType type) noexcept {
  // Indexed by the value of PdeType, so both must keep the same order.
  static constexpr std::array<std::string_view, 3> kNames = {"Elliptic", "Parabolic", "Hyperbolic"};
  return kNames[static_cast<std::size_t>(type)];
}

PdeOrder Pde::order() const noexcept {
  return independent_variables.size() > 1 ? PdeOrder{PdeOrder::Kind::Second} : PdeOrder{PdeOrder::Kind::First};
}

PdeLinearity Pde::linearity() const noexcept {
  if (equation.is_mul()) return PdeLinearity::Nonlinear;
  if (equation.is_pow()) return PdeLinearity::Semilinear;
  return PdeLinearity::Linear;
}

}  // namespace quorvane::calculus
