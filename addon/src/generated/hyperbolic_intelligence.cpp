// The JavaScript class HyperbolicIntelligence: a private copy of the hyperbolic family,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::hyperbolic_intelligence {
namespace {

using W = JsHyperbolicIntelligence;
using F = quorvane::HyperbolicIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::hyperbolic_intelligence
