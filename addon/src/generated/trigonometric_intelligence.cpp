// The JavaScript class TrigonometricIntelligence: a private copy of the circular and inverse circular families,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::trigonometric_intelligence {
namespace {

using W = JsTrigonometricIntelligence;
using F = quorvane::TrigonometricIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::trigonometric_intelligence
