// The JavaScript class Range: the set of values a function takes. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::range {
namespace {

const ClassRegistration registration{JsRange::info, with_clone_member<JsRange>({})};

}  // namespace
}  // namespace quorvane_node::generated::range
