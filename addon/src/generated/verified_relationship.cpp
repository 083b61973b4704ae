// The JavaScript class VerifiedRelationship: a reference relationship of the accuracy
// verifier. No constructor.
#include "conversions/value_wrappers.hpp"
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::verified_relationship {
namespace {

const ClassRegistration registration{JsVerifiedRelationship::info, with_clone_member<JsVerifiedRelationship>({})};

}  // namespace
}  // namespace quorvane_node::generated::verified_relationship
