// The JavaScript class ComputeTask: one queued task. No constructor.
#include "conversions/background_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::compute_task {
namespace {

using W = JsComputeTask;

const ClassRegistration registration{W::info, with_clone_member<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::compute_task
