// The JavaScript class Laguerre: static members for the Laguerre polynomials L_n.
// No constructor.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::laguerre {
namespace {

const ClassRegistration registration{JsLaguerre::info, OrthogonalMembers<quorvane::orthogonal::Laguerre>::members()};

}  // namespace
}  // namespace quorvane_node::generated::laguerre
