// The JavaScript class HermiteIntelligence: a private copy of the Hermite family,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::hermite_intelligence {
namespace {

using W = JsHermiteIntelligence;
using F = quorvane::HermiteIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::hermite_intelligence
