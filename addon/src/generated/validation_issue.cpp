// The JavaScript class ValidationIssue: one finding of a validation. No constructor.
#include "conversions/value_wrappers.hpp"
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::validation_issue {
namespace {

const ClassRegistration registration{JsValidationIssue::info, with_clone_member<JsValidationIssue>({})};

}  // namespace
}  // namespace quorvane_node::generated::validation_issue
