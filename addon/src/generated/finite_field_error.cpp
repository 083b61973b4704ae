// The JavaScript class FiniteFieldError: an error of finite-field arithmetic. Nothing returns one.
// No constructor.
#include "conversions/groebner_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::finite_field_error {
namespace {

using W = JsFiniteFieldError;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::finite_field_error
