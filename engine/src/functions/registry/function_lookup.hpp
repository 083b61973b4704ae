#pragma once
#include <optional>
#include <vector>

#include "educational/step.hpp"
#include "functions/properties/function_properties.hpp"

namespace quorvane::inline functions {

// A copy of the registry's record for a function call's name; nullopt for
// anything that is not a call of a registered name.
std::optional<FunctionProperties> function_intelligence_of(const Expression& expression);

// True exactly for a call of a registered name.
bool is_registered_function(const Expression& expression);

// The steps that explain a function call: the registry's step generator for
// its name, or two generic steps naming the call and counting its arguments.
std::vector<Step> explain_function(const Expression& expression);

}  // namespace quorvane::functions
