// The JavaScript class EvaluationStrategy: how a function evaluation proceeds, one byte.
// No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::evaluation_strategy {
namespace {

const ClassRegistration registration{JsEvaluationStrategy::info, with_value_members<JsEvaluationStrategy>({})};

}  // namespace
}  // namespace quorvane_node::generated::evaluation_strategy
