// The JavaScript class ExtensionError: why an extension could not be registered. No
// constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::extension_error {
namespace {

const ClassRegistration registration{JsExtensionError::info, with_clone_member<JsExtensionError>({})};

}  // namespace
}  // namespace quorvane_node::generated::extension_error
