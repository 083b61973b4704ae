// The JavaScript class AntiderivativeRuleType: the kind of a rule, held inside the rule.
// No constructor and no members.
#include "conversions/function_record_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::antiderivative_rule_type {
namespace {

const ClassRegistration registration{JsAntiderivativeRuleType::info, {}};

}  // namespace
}  // namespace quorvane_node::generated::antiderivative_rule_type
