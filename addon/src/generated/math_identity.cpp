// The JavaScript class MathIdentity: an identity of a function under its conditions.
// No constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::math_identity {
namespace {

const ClassRegistration registration{JsMathIdentity::info, with_clone_member<JsMathIdentity>({})};

}  // namespace
}  // namespace quorvane_node::generated::math_identity
