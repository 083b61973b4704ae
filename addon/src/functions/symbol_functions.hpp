#pragma once
// The hand-written free functions `symbol` and `symbols`.
#include <string>
#include <vector>

#include "core/expression.hpp"
#include "runtime/js_error.hpp"

namespace quorvane_node::symbol_functions {

quorvane::Expression symbol(const std::string& name);

// "x0:3" makes x0, x1, x2; "a, b" or "a b" makes a and b.
JsResult<std::vector<quorvane::Expression>> symbols(const std::string& names);

}  // namespace quorvane_node::symbol_functions
