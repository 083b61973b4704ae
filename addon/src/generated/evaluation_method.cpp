// The JavaScript class EvaluationMethod: how an orthogonal family is evaluated, one
// byte. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::evaluation_method {
namespace {

const ClassRegistration registration{JsEvaluationMethod::info, with_value_members<JsEvaluationMethod>({})};

}  // namespace
}  // namespace quorvane_node::generated::evaluation_method
