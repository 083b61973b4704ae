// The JavaScript class GeneratingFunctionType: ordinary or exponential, one byte. No
// constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::generating_function_type {
namespace {

const ClassRegistration registration{JsGeneratingFunctionType::info, with_clone_member<JsGeneratingFunctionType>({})};

}  // namespace
}  // namespace quorvane_node::generated::generating_function_type
