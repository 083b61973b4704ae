// The JavaScript class EvaluationResult: what a function evaluation gave. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::evaluation_result {
namespace {

const ClassRegistration registration{JsEvaluationResult::info, with_clone_member<JsEvaluationResult>({})};

}  // namespace
}  // namespace quorvane_node::generated::evaluation_result
