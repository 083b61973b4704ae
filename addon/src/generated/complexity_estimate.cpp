// The JavaScript class ComplexityEstimate: a record nothing produces. No constructor.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::complexity_estimate {
namespace {

const ClassRegistration registration{JsComplexityEstimate::info, with_clone_member<JsComplexityEstimate>({})};

}  // namespace
}  // namespace quorvane_node::generated::complexity_estimate
