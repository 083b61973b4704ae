#pragma once
#include <string>
#include <utility>
#include <vector>

#include "functions/properties/function_properties.hpp"

namespace quorvane::inline functions {

// gamma, beta, digamma, polygamma, bessel_j, bessel_y and zeta. Holds
// nothing: every request builds the records afresh.
class SpecialIntelligence {
 public:
  // The seven records, in the order listed above.
  static std::vector<std::pair<std::string, FunctionProperties>> get_all_properties();
};

}  // namespace quorvane::functions
