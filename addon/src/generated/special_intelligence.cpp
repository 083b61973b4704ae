// The JavaScript class SpecialIntelligence: the special-function records,
// built afresh on every listing as (name, FunctionProperties) pairs.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::special_intelligence {
namespace {

using Listing = std::vector<std::pair<std::string, quorvane::FunctionProperties>>;

Listing special_listing(const quorvane::SpecialIntelligence&) {
  return quorvane::SpecialIntelligence::get_all_properties();
}

const ClassRegistration registration{JsSpecialIntelligence::info, {
    default_constructor<JsSpecialIntelligence>(),
    method<JsSpecialIntelligence, &special_listing>("getAllProperties"),
}};

}  // namespace
}  // namespace quorvane_node::generated::special_intelligence
