// The JavaScript class IssueSeverity: the weight of a validation finding, one byte. No
// constructor.
#include "conversions/value_wrappers.hpp"
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::issue_severity {
namespace {

const ClassRegistration registration{JsIssueSeverity::info, with_value_members<JsIssueSeverity>({})};

}  // namespace
}  // namespace quorvane_node::generated::issue_severity
