#pragma once
#include <string_view>

#include "functions/families/absolute_value.hpp"
#include "functions/families/exponential.hpp"
#include "functions/families/hyperbolic.hpp"
#include "functions/families/logarithmic.hpp"
#include "functions/families/sqrt.hpp"
#include "functions/families/trigonometric.hpp"

namespace quorvane::inline functions {

// Every elementary family. Merged, a later family's record replaces an
// earlier one of the same name, so sqrt comes from the exponential family.
class ElementaryIntelligence {
 public:
  PropertiesMap get_all_properties() const;
  bool is_elementary_function(std::string_view name) const;

  AbsoluteValueIntelligence absolute_value;
  SqrtIntelligence square_root;
  TrigonometricIntelligence trigonometric;
  ExponentialIntelligence exponential;
  LogarithmicIntelligence logarithmic;
  HyperbolicIntelligence hyperbolic;
};

}  // namespace quorvane::functions
