// The JavaScript class SeriesMethods: static series operations only.
#include "conversions/calculus_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "operations/calculus_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::series_methods {
namespace {

namespace calc = calculus_members;

const ClassRegistration registration{JsSeriesMethods::info, {
    static_method<&calc::binomial_coefficient>("binomialCoefficient"),
    static_method<&quorvane::SeriesMethods::evaluate_at_point>("evaluateAtPoint"),
    static_method<&calc::factorial>("factorial"),
    static_method<&calc::general_taylor_series>("generalTaylorSeries"),
    static_method<&calc::known_series>("knownSeries"),
}};

}  // namespace
}  // namespace quorvane_node::generated::series_methods
