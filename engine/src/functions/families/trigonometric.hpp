#pragma once
#include <string_view>

#include "functions/families/circular_trig.hpp"
#include "functions/families/inverse_trig.hpp"

namespace quorvane::inline functions {

// The circular and inverse circular families together.
class TrigonometricIntelligence {
 public:
  // The circular records, then the inverse ones.
  PropertiesMap get_properties() const;
  bool has_function(std::string_view name) const { return circular.has_function(name) || inverse.has_function(name); }

  CircularTrigIntelligence circular;
  InverseTrigIntelligence inverse;
};

}  // namespace quorvane::functions
