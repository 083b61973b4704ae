#pragma once
// The calculus members of Expression: derivatives, limits, series, sums,
// products and residues, with the bounds on the orders JavaScript passes.
#include <vector>

#include "core/expression.hpp"
#include "operations/limits.hpp"
#include "runtime/convert.hpp"

namespace quorvane_node::calculus_members {

using quorvane::Expression;
using quorvane::Symbol;
using Order = Count<kMaxDerivativeOrder>;

Expression derivative(const Expression& self, const Symbol& variable);
Expression nth_derivative(const Expression& self, const Symbol& variable, Order order);

}  // namespace quorvane_node::calculus_members
