// The JavaScript class GeneratingFunction: the generating function of an orthogonal
// family with its kind. No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::generating_function {
namespace {

const ClassRegistration registration{JsGeneratingFunction::info, with_clone_member<JsGeneratingFunction>({})};

}  // namespace
}  // namespace quorvane_node::generated::generating_function
