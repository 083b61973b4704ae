/*
 * Keeps one shared extension per family name and answers queries by walking all of them. Only the
 * merged properties are cached; name and function queries read the live map, so they see families
 * registered after that cache was built.
 */
#include "functions/extensibility/extension_registry.hpp"

namespace quorvane::inline functions {

// The extension must not be null: the queries call through it untested.
void ExtensionRegistry::register_family(std::string name, std::shared_ptr<const FamilyExtension> extension) {
  families_.insert_or_assign(std::move(name), std::move(extension));
}

PropertiesMap ExtensionRegistry::get_all_properties() {
  if (!properties_cache_) {
    PropertiesMap merged;
    merged.reserve(448);
    // Families are visited in hash map order, not registration order, and that order settles which
    // duplicate record wins.
    for (const auto& entry : families_) merge_properties(merged, entry.second->get_properties());
    // Stored only after the whole merge, so an exception on the way leaves no partial cache.
    properties_cache_ = std::move(merged);
  }
  return *properties_cache_;
}

bool ExtensionRegistry::has_function(std::string_view name) const {
  for (const auto& entry : families_) {
    if (entry.second->has_function(name)) return true;
  }
  return false;
}

std::vector<std::string> ExtensionRegistry::registered_families() const {
  std::vector<std::string> names;
  names.reserve(families_.size());
  for (const auto& entry : families_) names.push_back(entry.first);
  return names;
}

}  // namespace quorvane::functions
