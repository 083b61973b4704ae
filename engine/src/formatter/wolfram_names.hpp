#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::inline formatter {

// The Wolfram Language head registered for a function name, when the
// registry's record of that exact name carries one (elementary and special
// functions only); nullopt otherwise.
std::optional<std::string> wolfram_name_of(std::string_view function_name);

}  // namespace quorvane::formatter
