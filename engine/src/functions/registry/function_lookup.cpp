/*
 * Connects expressions to the process-wide registry through the name of the called function. Each
 * lookup tests is_function() before it reads the name, and a non-call gets an empty, false or
 * one-step answer.
 */
#include "functions/registry/function_lookup.hpp"

#include <string>

#include "functions/registry/universal_registry.hpp"

namespace quorvane::inline functions {

std::optional<FunctionProperties> function_intelligence_of(const Expression& expression) {
  if (!expression.is_function()) return std::nullopt;
  return UNIVERSAL_REGISTRY->get_properties(expression.function_name());
}

bool is_registered_function(const Expression& expression) {
  return expression.is_function() && UNIVERSAL_REGISTRY->has_intelligence(expression.function_name());
}

std::vector<Step> explain_function(const Expression& expression) {
  if (!expression.is_function()) return {Step("Expression Type", "This is not a function expression")};
  const std::string& name = expression.function_name();
  const auto& generators = UNIVERSAL_REGISTRY->step_generators();
  // Step generators live in a map separate from the records, so a registered function without one
  // falls through to the generic steps.
  if (const auto it = generators.find(name); it != generators.end()) {
    return it->second->generate_steps(name, expression.function_args());
  }
  return {Step("Function Call", "Evaluating " + name + "(...)"),
          Step("Arguments", "With " + std::to_string(expression.function_args().size()) + " arguments")};
}

}  // namespace quorvane::functions
