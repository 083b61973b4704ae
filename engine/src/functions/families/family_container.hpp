#pragma once
#include <string_view>

#include "functions/properties/properties_map.hpp"

namespace quorvane::inline functions {

// A family of functions held in one map from name to record, filled by the
// family's constructor and never changed afterwards.
class FamilyContainer {
 public:
  // A copy of the family's records.
  PropertiesMap get_properties() const { return properties_; }
  bool has_function(std::string_view name) const { return properties_.find(name) != properties_.end(); }
  const PropertiesMap& properties() const noexcept { return properties_; }

 protected:
  explicit FamilyContainer(std::size_t capacity) { properties_.reserve(capacity); }
  void add(std::string_view name, FunctionProperties record) {
    properties_.insert_or_assign(std::string(name), std::move(record));
  }

 private:
  PropertiesMap properties_;
};

}  // namespace quorvane::functions
