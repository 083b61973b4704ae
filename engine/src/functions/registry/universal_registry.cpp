/*
 * Merges four function families into one map from name to record and answers lookups from it. The
 * maps are filled in the constructor, and the public methods are const and only read them.
 * UniversalRegistryAccess hands out the one shared instance.
 */
#include "functions/registry/universal_registry.hpp"

#include "functions/families/elementary.hpp"
#include "functions/families/number_theory.hpp"
#include "functions/families/polynomial.hpp"
#include "functions/families/special_functions.hpp"

namespace quorvane::inline functions {

UniversalFunctionRegistry::UniversalFunctionRegistry() {
  properties_.reserve(112);
  step_generators_.reserve(112);
  // The order of these merges decides clashes: a name found in several families keeps the record
  // of the last one, with number theory overriding polynomial, special and elementary records.
  merge_properties(properties_, ElementaryIntelligence{}.get_all_properties());
  for (auto& [name, record] : SpecialIntelligence::get_all_properties()) {
    properties_.insert_or_assign(std::move(name), std::move(record));
  }
  merge_properties(properties_, PolynomialIntelligence{}.get_all_properties());
  merge_properties(properties_, NumberTheoryIntelligence{}.properties());
}

const FunctionProperties* UniversalFunctionRegistry::find(std::string_view name) const {
  const auto it = properties_.find(name);
  // The pointer refers to the entry inside the map, so it is valid only while this registry lives.
  return it == properties_.end() ? nullptr : &it->second;
}

std::optional<FunctionProperties> UniversalFunctionRegistry::get_properties(std::string_view name) const {
  const FunctionProperties* record = find(name);
  if (record == nullptr) return std::nullopt;
  return *record;
}

std::vector<std::string> UniversalFunctionRegistry::list_all_functions() const {
  std::vector<std::string> names;
  names.reserve(properties_.size());
  for (const auto& entry : properties_) names.push_back(entry.first);
  return names;
}

// Initialising a function-local static makes concurrent first callers wait for one construction;
// later calls just return the reference.
const UniversalFunctionRegistry& UniversalRegistryAccess::operator*() const {
  // Never destroyed: the background worker may still read it at exit.
  static const UniversalFunctionRegistry* const registry = new UniversalFunctionRegistry();
  return *registry;
}

}  // namespace quorvane::functions
