// The JavaScript class LimitDirection: Both, Left or Right. No constructor;
// the static factories give each of the three values.
#include "conversions/calculus_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::limit_direction {
namespace {

using quorvane::LimitDirection;
using W = JsLimitDirection;

LimitDirection both() { return LimitDirection::Both; }
LimitDirection left() { return LimitDirection::Left; }
LimitDirection right() { return LimitDirection::Right; }

const ClassRegistration registration{W::info, with_value_members<W>({
    static_method<&both>("both"),
    static_method<&left>("left"),
    static_method<&right>("right"),
})};

}  // namespace
}  // namespace quorvane_node::generated::limit_direction
