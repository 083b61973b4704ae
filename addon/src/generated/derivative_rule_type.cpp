// The JavaScript class DerivativeRuleType: the kind of a rule, held inside the rule.
// No constructor and no members.
#include "conversions/function_record_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::derivative_rule_type {
namespace {

const ClassRegistration registration{JsDerivativeRuleType::info, {}};

}  // namespace
}  // namespace quorvane_node::generated::derivative_rule_type
