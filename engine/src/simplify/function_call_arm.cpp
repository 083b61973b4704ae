#include "simplify/function_call_arm.hpp"

#include "core/evaluation/dispatch.hpp"

namespace quorvane {

// A known function's value from the evaluation dispatch; otherwise the call
// keeps its name and its simplified arguments.
Expression simplify_function_call(std::string_view name, std::vector<Expression> simplified_args) {
  if (auto value = evaluate_function_dispatch(name, simplified_args)) return std::move(*value);
  return Expression::function(name, std::move(simplified_args));
}

}  // namespace quorvane
