// The JavaScript class ElementaryIntelligence: a private copy of the seven elementary families,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::elementary_intelligence {
namespace {

using W = JsElementaryIntelligence;
using F = quorvane::ElementaryIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_all_properties, &F::is_elementary_function>(
                 "getAllProperties", "isElementaryFunction")};

}  // namespace
}  // namespace quorvane_node::generated::elementary_intelligence
