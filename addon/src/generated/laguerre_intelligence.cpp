// The JavaScript class LaguerreIntelligence: a private copy of the Laguerre family,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::laguerre_intelligence {
namespace {

using W = JsLaguerreIntelligence;
using F = quorvane::LaguerreIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::laguerre_intelligence
