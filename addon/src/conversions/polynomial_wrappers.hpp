#pragma once
// The wrapper of the polynomial class of an expression.
#include "polynomials/classification.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsExpressionClass, quorvane::ExpressionClass, "ExpressionClass", "expression_class")

}  // namespace quorvane_node
