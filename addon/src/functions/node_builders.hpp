#pragma once
// The hand-written function-node builders: sin(x), gcd(a, b) and the rest
// return the unevaluated function node of their arguments.
#include "core/expression.hpp"
#include "functions/expression_or_number.hpp"

namespace quorvane_node::node_builders {

template <const char* Name>
quorvane::Expression unary(const ExpressionOrNumber& a) {
  return quorvane::Expression::function(Name, {a.value});
}

template <const char* Name>
quorvane::Expression binary(const ExpressionOrNumber& a, const ExpressionOrNumber& b) {
  return quorvane::Expression::function(Name, {a.value, b.value});
}

}  // namespace quorvane_node::node_builders
