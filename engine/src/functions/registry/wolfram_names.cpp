#include "functions/registry/wolfram_names.hpp"

namespace quorvane {

// Filled in from the function registry once it is in place.
std::optional<std::string> wolfram_name_of(std::string_view function_name) { return std::nullopt; }

}  // namespace quorvane
