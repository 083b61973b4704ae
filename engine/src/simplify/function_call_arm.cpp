#include "simplify/function_call_arm.hpp"

namespace quorvane {

// No function values are known here yet: the call keeps its name and its
// simplified arguments.
Expression simplify_function_call(std::string_view name, std::vector<Expression> simplified_args) {
  return Expression::function(name, std::move(simplified_args));
}

}  // namespace quorvane
