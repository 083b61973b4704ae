// Stand-in for the function registry's Wolfram head lookup until the
// registry is in place: no name has a registered head.
#include "functions/registry/wolfram_names.hpp"

namespace quorvane {

std::optional<std::string> wolfram_name_of(std::string_view) { return std::nullopt; }

}  // namespace quorvane
