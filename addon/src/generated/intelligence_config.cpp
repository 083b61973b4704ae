// The JavaScript class IntelligenceConfig: the settings of the function
// intelligence, built with their defaults.
#include "conversions/value_wrappers.hpp"
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::intelligence_config {
namespace {

using W = JsIntelligenceConfig;

const ClassRegistration registration{W::info, with_clone_member<W>({default_constructor<W>()})};

}  // namespace
}  // namespace quorvane_node::generated::intelligence_config
