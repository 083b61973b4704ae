// The JavaScript class LogarithmicIntelligence: a private copy of the logarithmic family,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::logarithmic_intelligence {
namespace {

using W = JsLogarithmicIntelligence;
using F = quorvane::LogarithmicIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::logarithmic_intelligence
