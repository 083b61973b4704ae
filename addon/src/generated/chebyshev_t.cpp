// The JavaScript class ChebyshevT: static members for the Chebyshev polynomials of the first kind T_n.
// No constructor.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::chebyshev_t {
namespace {

const ClassRegistration registration{JsChebyshevT::info,
                                     OrthogonalMembers<quorvane::orthogonal::ChebyshevT>::members()};

}  // namespace
}  // namespace quorvane_node::generated::chebyshev_t
