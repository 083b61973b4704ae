// The JavaScript class AntiderivativeRule: how a function integrates. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::antiderivative_rule {
namespace {

const ClassRegistration registration{JsAntiderivativeRule::info, with_clone_member<JsAntiderivativeRule>({})};

}  // namespace
}  // namespace quorvane_node::generated::antiderivative_rule
