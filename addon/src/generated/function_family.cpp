// The JavaScript class FunctionFamily: the family of a function record,
// one byte that can only be copied and compared. No constructor.
#include "conversions/function_property_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::function_family {
namespace {

const ClassRegistration registration{JsFunctionFamily::info, with_value_members<JsFunctionFamily>({})};

}  // namespace
}  // namespace quorvane_node::generated::function_family
