// The JavaScript class NumberTheoryIntelligence: a private copy of the number-theory family,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::number_theory_intelligence {
namespace {

using W = JsNumberTheoryIntelligence;
using F = quorvane::NumberTheoryIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_all_properties, &F::has_intelligence>("getAllProperties", "hasIntelligence")};

}  // namespace
}  // namespace quorvane_node::generated::number_theory_intelligence
