// The JavaScript class LegendreIntelligence: a private copy of the Legendre family,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::legendre_intelligence {
namespace {

using W = JsLegendreIntelligence;
using F = quorvane::LegendreIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::legendre_intelligence
