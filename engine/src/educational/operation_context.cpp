/*
 * Fills operation contexts for three kinds of task, passing them all through one helper that
 * limits the difficulty.
 */
#include "educational/operation_context.hpp"

#include <algorithm>

namespace quorvane::inline educational {
namespace {

OperationContext preset(std::string operation_type, std::string domain, std::vector<std::string> prerequisites,
                        std::uint8_t difficulty) {
  // The values follow the declaration order of the fields; two swapped strings would still
  // compile. A difficulty of 12 is stored as 10, and 7 stays 7.
  return OperationContext{std::move(operation_type), std::move(domain), std::move(prerequisites),
                          std::min(difficulty, OperationContext::kMaxDifficulty)};
}

}  // namespace

OperationContext OperationContext::simplification(std::uint8_t difficulty) {
  return preset("simplification", "algebra", {"basic_operations"}, difficulty);
}

OperationContext OperationContext::differentiation(std::uint8_t difficulty) {
  return preset("differentiation", "calculus", {"limits", "functions"}, difficulty);
}

OperationContext OperationContext::equation_solving(std::uint8_t difficulty) {
  return preset("solving_equation", "algebra", {"basic_algebra"}, difficulty);
}

}  // namespace quorvane::educational
