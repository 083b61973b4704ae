// The JavaScript class BackgroundComputeStatistics: a snapshot of a service's
// queue and results. No constructor.
#include "conversions/background_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::background_compute_statistics {
namespace {

using W = JsBackgroundComputeStatistics;

const ClassRegistration registration{W::info, with_clone_member<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::background_compute_statistics
