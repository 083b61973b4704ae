// The JavaScript class LimitDirection: Both, Left or Right. No constructor.
#include "conversions/calculus_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::limit_direction {
namespace {

const ClassRegistration registration{JsLimitDirection::info, with_value_members<JsLimitDirection>({})};

}  // namespace
}  // namespace quorvane_node::generated::limit_direction
