#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "functions/extensibility/family_extension.hpp"

namespace quorvane::inline functions {

// Family extensions by family name, with merged queries over them.
class ExtensionRegistry {
 public:
  ExtensionRegistry() { families_.reserve(28); }

  // Adds or replaces the extension of a family. A properties cache built
  // earlier is kept as it is.
  void register_family(std::string name, std::shared_ptr<const FamilyExtension> extension);

  // The records of every extension merged (a later family's record of the
  // same name wins), built on the first call and kept; returns a copy.
  PropertiesMap get_all_properties();
  bool has_function(std::string_view name) const;
  std::vector<std::string> registered_families() const;

 private:
  std::unordered_map<std::string, std::shared_ptr<const FamilyExtension>, TextHash, std::equal_to<>> families_;
  std::optional<PropertiesMap> properties_cache_;
};

}  // namespace quorvane::functions
