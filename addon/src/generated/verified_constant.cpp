// The JavaScript class VerifiedConstant: a reference constant of the accuracy verifier.
// No constructor.
#include "conversions/value_wrappers.hpp"
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::verified_constant {
namespace {

const ClassRegistration registration{JsVerifiedConstant::info, with_clone_member<JsVerifiedConstant>({})};

}  // namespace
}  // namespace quorvane_node::generated::verified_constant
