#include "operations/calculus_members.hpp"

#include "calculus/derivatives/derivative.hpp"
#include "calculus/derivatives/higher_order.hpp"

namespace quorvane_node::calculus_members {

Expression derivative(const Expression& self, const Symbol& variable) { return quorvane::derivative(self, variable); }

Expression nth_derivative(const Expression& self, const Symbol& variable, Order order) {
  return quorvane::HigherOrderDerivatives::compute(self, variable, static_cast<std::uint32_t>(order.value));
}

}  // namespace quorvane_node::calculus_members
