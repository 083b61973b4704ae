// The JavaScript class IntelligenceReport: a summary of what the function intelligence
// covers. No constructor.
#include "conversions/value_wrappers.hpp"
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::intelligence_report {
namespace {

const ClassRegistration registration{JsIntelligenceReport::info, with_clone_member<JsIntelligenceReport>({})};

}  // namespace
}  // namespace quorvane_node::generated::intelligence_report
