// The JavaScript class SeriesMethods: static series operations only.
#include "conversions/calculus_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "operations/calculus_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::series_methods {
namespace {

namespace calc = calculus_members;

// The factorial entry binds the same calc::factorial as ResidueMethods, so changing that function
// changes both script classes. Only evaluateAtPoint binds the library directly; the others go
// through calculus_members, which is where to look when their argument handling has to change.
const ClassRegistration registration{JsSeriesMethods::info, {
    static_method<&calc::binomial_coefficient>("binomialCoefficient", "n, k"),
    static_method<&quorvane::SeriesMethods::evaluate_at_point>("evaluateAtPoint", "expression, variable, point"),
    static_method<&calc::factorial>("factorial", "x"),
    static_method<&calc::general_taylor_series>("generalTaylorSeries", "expression, variable, point, order"),
    static_method<&calc::known_series>("knownSeries", "name, variable, point, order"),
}};

}  // namespace
}  // namespace quorvane_node::generated::series_methods
