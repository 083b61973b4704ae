// The JavaScript class ValidationResult: the outcome of validating an extension. No
// constructor.
#include "conversions/value_wrappers.hpp"
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::validation_result {
namespace {

const ClassRegistration registration{JsValidationResult::info, with_clone_member<JsValidationResult>({})};

}  // namespace
}  // namespace quorvane_node::generated::validation_result
