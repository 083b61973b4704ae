// The JavaScript class AbsoluteValueIntelligence: a private copy of the absolute-value family,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::absolute_value_intelligence {
namespace {

using W = JsAbsoluteValueIntelligence;
using F = quorvane::AbsoluteValueIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::absolute_value_intelligence
