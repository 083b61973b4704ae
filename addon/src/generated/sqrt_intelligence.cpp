// The JavaScript class SqrtIntelligence: a private copy of the square-root family,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::sqrt_intelligence {
namespace {

using W = JsSqrtIntelligence;
using F = quorvane::SqrtIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_properties, &F::has_function>("getProperties", "hasFunction")};

}  // namespace
}  // namespace quorvane_node::generated::sqrt_intelligence
