// The JavaScript class ConvergenceResult: the outcome of the p-series test; no constructor.
#include "conversions/calculus_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::convergence_result {
namespace {

const ClassRegistration registration{JsConvergenceResult::info, with_value_members<JsConvergenceResult>({})};

}  // namespace
}  // namespace quorvane_node::generated::convergence_result
