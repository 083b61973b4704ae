// The JavaScript class ChebyshevIntelligence: a private copy of the Chebyshev families,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::chebyshev_intelligence {
namespace {

using W = JsChebyshevIntelligence;
using F = quorvane::ChebyshevIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::chebyshev_intelligence
