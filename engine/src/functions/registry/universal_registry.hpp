#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "educational/step_generator.hpp"
#include "functions/properties/properties_map.hpp"

namespace quorvane::inline functions {

// Every function the engine knows by name: the elementary, special,
// orthogonal-polynomial and number-theory families merged into one map.
// Names match exactly and case-sensitively; there are no aliases.
class UniversalFunctionRegistry {
 public:
  using StepGeneratorMap =
      std::unordered_map<std::string, std::shared_ptr<const StepGenerator>, TextHash, std::equal_to<>>;

  // Builds a complete, independent registry.
  UniversalFunctionRegistry();

  // The record of the name, or null.
  const FunctionProperties* find(std::string_view name) const;
  // A copy of the record of the name, or nullopt.
  std::optional<FunctionProperties> get_properties(std::string_view name) const;
  bool has_intelligence(std::string_view name) const { return find(name) != nullptr; }
  // Every name, in the map's (unspecified) order.
  std::vector<std::string> list_all_functions() const;
  std::size_t registry_size() const noexcept { return properties_.size(); }

  const PropertiesMap& properties() const noexcept { return properties_; }
  const StepGeneratorMap& step_generators() const noexcept { return step_generators_; }

 private:
  PropertiesMap properties_;
  StepGeneratorMap step_generators_;
};

// The process-wide registry: built once, on the first access from any
// thread, then only read. Use it as UNIVERSAL_REGISTRY->find("sin").
struct UniversalRegistryAccess {
  const UniversalFunctionRegistry& operator*() const;
  const UniversalFunctionRegistry* operator->() const { return &**this; }
};
inline constexpr UniversalRegistryAccess UNIVERSAL_REGISTRY{};

}  // namespace quorvane::functions
