// The JavaScript class ComputeResult: one finished task. No constructor.
#include "conversions/background_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::compute_result {
namespace {

using W = JsComputeResult;

const ClassRegistration registration{W::info, with_clone_member<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::compute_result
