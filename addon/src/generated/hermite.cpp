// The JavaScript class Hermite: static members for the Hermite polynomials H_n (physicists' form).
// No constructor.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::hermite {
namespace {

const ClassRegistration registration{JsHermite::info, OrthogonalMembers<quorvane::orthogonal::Hermite>::members()};

}  // namespace
}  // namespace quorvane_node::generated::hermite
