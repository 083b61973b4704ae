/*
 * Holds the number-theory records in a map filled by the constructor and offers lookup by name.
 */
#pragma once
#include <string_view>

#include "functions/properties/properties_map.hpp"

namespace quorvane::inline functions {

// gcd, lcm, mod and is_prime.
class NumberTheoryIntelligence {
 public:
  NumberTheoryIntelligence();

  // Returns a copy that outlives this object, whereas the reference from properties() does not.
  PropertiesMap get_all_properties() const { return properties_; }
  bool has_intelligence(std::string_view name) const { return properties_.find(name) != properties_.end(); }
  const PropertiesMap& properties() const noexcept { return properties_; }

 private:
  PropertiesMap properties_;
};

}  // namespace quorvane::functions
