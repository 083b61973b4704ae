// The JavaScript class SeriesType: a kind of series; no constructor and no producer.
#include "conversions/calculus_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::series_type {
namespace {

const ClassRegistration registration{JsSeriesType::info, with_value_members<JsSeriesType>({})};

}  // namespace
}  // namespace quorvane_node::generated::series_type
