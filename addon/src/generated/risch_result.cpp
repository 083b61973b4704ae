// The JavaScript class RischResult: the outcome of the transcendental Risch-
// style method. Nothing returns one. No constructor.
#include "conversions/integration_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::risch_result {
namespace {

using W = JsRischResult;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::risch_result
