// The JavaScript class Legendre: static members for the Legendre polynomials P_n.
// No constructor.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::legendre {
namespace {

const ClassRegistration registration{JsLegendre::info, OrthogonalMembers<quorvane::orthogonal::Legendre>::members()};

}  // namespace
}  // namespace quorvane_node::generated::legendre
