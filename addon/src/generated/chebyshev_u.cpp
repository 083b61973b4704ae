// The JavaScript class ChebyshevU: static members for the Chebyshev polynomials of the second kind U_n.
// No constructor.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::chebyshev_u {
namespace {

const ClassRegistration registration{JsChebyshevU::info,
                                     OrthogonalMembers<quorvane::orthogonal::ChebyshevU>::members()};

}  // namespace
}  // namespace quorvane_node::generated::chebyshev_u
