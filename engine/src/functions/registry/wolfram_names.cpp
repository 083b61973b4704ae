/*
 * Finds the Wolfram Language head of a function through the shared registry.
 */
#include "formatter/wolfram_names.hpp"

#include "functions/registry/universal_registry.hpp"

namespace quorvane::inline formatter {

std::optional<std::string> wolfram_name_of(std::string_view function_name) {
  const FunctionProperties* record = UNIVERSAL_REGISTRY->find(function_name);
  if (record == nullptr) return std::nullopt;
  // Polynomial and user records can carry a name too, but here they give nullopt, just like an
  // unknown function.
  if (record->family() != FunctionFamily::Elementary && record->family() != FunctionFamily::Special) {
    return std::nullopt;
  }
  return record->wolfram_name();
}

}  // namespace quorvane::formatter
