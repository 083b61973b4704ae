#pragma once
// The wrappers of the limit, series, summation and residue classes: the
// static method namespaces and their small value records.
#include "calculus/limits/limits.hpp"
#include "calculus/series/series.hpp"
#include "calculus/summation/summation.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_STATIC_CLASS(JsLimitMethods, "LimitMethods", "limit_methods")
QUORVANE_STATIC_CLASS(JsLimitEducation, "LimitEducation", "limit_education")
QUORVANE_VALUE_WRAPPER(JsLimitDirection, quorvane::LimitDirection, "LimitDirection", "limit_direction")
QUORVANE_STATIC_CLASS(JsSeriesMethods, "SeriesMethods", "series_methods")
QUORVANE_STATIC_CLASS(JsSummationMethods, "SummationMethods", "summation_methods")
QUORVANE_STATIC_CLASS(JsResidueMethods, "ResidueMethods", "residue_methods")
QUORVANE_VALUE_WRAPPER(JsConvergenceResult, quorvane::ConvergenceResult, "ConvergenceResult", "convergence_result")
QUORVANE_VALUE_WRAPPER(JsSeriesType, quorvane::SeriesType, "SeriesType", "series_type")

}  // namespace quorvane_node
