// The JavaScript class BackgroundCompute: a background simplification service
// with a worker thread of its own, stopped when the object is collected.
#include "conversions/background_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/background_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::background_compute {
namespace {

namespace bm = background_members;

using W = JsBackgroundCompute;

const ClassRegistration registration{W::info, {
    method<W, &bm::clear>("clear"),
    constructor<W, &bm::new_background_compute>(),
    method<W, &bm::get_result>("getResult", "taskId"),
    method<W, &quorvane::BackgroundCompute::get_result_by_expression>("getResultByExpression", "expression"),
    method<W, &quorvane::BackgroundCompute::get_statistics>("getStatistics"),
    method<W, &bm::precompute_common_expressions>("precomputeCommonExpressions"),
    method<W, &bm::predict_and_precompute>("predictAndPrecompute", "expression"),
    method<W, &bm::stop_worker>("stopWorker"),
    method<W, &bm::submit_task>("submitTask", "expression, priority, estimate"),
}};

}  // namespace
}  // namespace quorvane_node::generated::background_compute
