// The JavaScript class DerivativeRule: how a function differentiates. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::derivative_rule {
namespace {

const ClassRegistration registration{JsDerivativeRule::info, with_clone_member<JsDerivativeRule>({})};

}  // namespace
}  // namespace quorvane_node::generated::derivative_rule
