// The JavaScript class StableMatrix: a registered name without members.
#include "conversions/performance_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::stable_matrix {
namespace {

const ClassRegistration registration{JsStableMatrix::info, {}};

}  // namespace
}  // namespace quorvane_node::generated::stable_matrix
