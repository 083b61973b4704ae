// The JavaScript class ValidationMetrics: the measured figures of a validation. No
// constructor.
#include "conversions/value_wrappers.hpp"
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::validation_metrics {
namespace {

const ClassRegistration registration{JsValidationMetrics::info, with_clone_member<JsValidationMetrics>({})};

}  // namespace
}  // namespace quorvane_node::generated::validation_metrics
