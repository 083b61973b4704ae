// The JavaScript class PatternKey: the shape of an expression as a cache key. No
// constructor; the detail counts only for the kinds that carry one.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::pattern_key {
namespace {

const ClassRegistration registration{JsPatternKey::info, with_value_members<JsPatternKey>({})};

}  // namespace
}  // namespace quorvane_node::generated::pattern_key
