// The JavaScript class ValidationLevel: how thoroughly an extension is checked, one byte.
// No constructor.
#include "conversions/value_wrappers.hpp"
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::validation_level {
namespace {

const ClassRegistration registration{JsValidationLevel::info, with_value_members<JsValidationLevel>({})};

}  // namespace
}  // namespace quorvane_node::generated::validation_level
