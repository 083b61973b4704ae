#pragma once
#include <string_view>

#include "functions/properties/properties_map.hpp"

namespace quorvane::inline functions {

// A family of functions attached beside the built-in ones.
class FamilyExtension {
 public:
  virtual ~FamilyExtension() = default;
  virtual std::string_view family_name() const = 0;
  virtual PropertiesMap get_properties() const = 0;
  virtual bool has_function(std::string_view name) const = 0;
};

}  // namespace quorvane::functions
