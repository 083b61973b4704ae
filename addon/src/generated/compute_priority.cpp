// The JavaScript class ComputePriority: the priority level of a task. No
// constructor; the four levels come from the static factory level(n).
#include <cstdint>
#include <string>

#include "conversions/background_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"
#include "runtime/js_error.hpp"

namespace quorvane_node::generated::compute_priority {
namespace {

using W = JsComputePriority;

// Levels 0 to 3; a higher level runs earlier.
JsResult<quorvane::ComputePriority> level(std::int64_t n) {
  if (n < 0 || n > 3) return invalid_arg("priority level must be 0, 1, 2 or 3, got " + std::to_string(n));
  return quorvane::ComputePriority{static_cast<std::uint8_t>(n)};
}

const ClassRegistration registration{W::info, with_value_members<W>({
    static_method<&level>("level", "level"),
})};

}  // namespace
}  // namespace quorvane_node::generated::compute_priority
