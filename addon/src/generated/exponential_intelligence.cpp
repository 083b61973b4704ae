// The JavaScript class ExponentialIntelligence: a private copy of the exponential family,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::exponential_intelligence {
namespace {

using W = JsExponentialIntelligence;
using F = quorvane::ExponentialIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::exponential_intelligence
