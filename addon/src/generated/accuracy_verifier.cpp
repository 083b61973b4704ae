// The JavaScript class AccuracyVerifier: reference constants and
// relationships, and the tolerance of each function category.
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::accuracy_verifier {
namespace {

using W = JsAccuracyVerifier;
using quorvane::AccuracyVerifier;

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &AccuracyVerifier::generate_accuracy_report>("generateAccuracyReport"),
    method<W, &AccuracyVerifier::get_verified_constant>("getVerifiedConstant", "name"),
    method<W, &AccuracyVerifier::get_verified_relationship>("getVerifiedRelationship", "name"),
    method<W, &AccuracyVerifier::verify_accuracy>("verifyAccuracy", "category, computed, reference"),
}};

}  // namespace
}  // namespace quorvane_node::generated::accuracy_verifier
