// The JavaScript class RodriguesFormula: the Rodrigues formula of an orthogonal family.
// No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::rodrigues_formula {
namespace {

const ClassRegistration registration{JsRodriguesFormula::info, with_clone_member<JsRodriguesFormula>({})};

}  // namespace
}  // namespace quorvane_node::generated::rodrigues_formula
