// The JavaScript class SummationMethods: static closed forms only.
#include "conversions/calculus_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::summation_methods {
namespace {

using quorvane::SummationMethods;

// All five entries bind static functions of the library class with no adapter between, so their
// C++ signatures decide what scripts must pass. No constructor is listed, so scripts call them on
// the class itself. The infinite geometric form drops the n that the finite one takes.
const ClassRegistration registration{JsSummationMethods::info, {
    static_method<&SummationMethods::arithmetic_series>("arithmeticSeries", "a, d, n"),
    static_method<&SummationMethods::convergence_test>("convergenceTest", "term, variable"),
    static_method<&SummationMethods::geometric_series>("geometricSeries", "a, r, n"),
    static_method<&SummationMethods::infinite_geometric_series>("infiniteGeometricSeries", "a, r"),
    static_method<&SummationMethods::power_sum>("powerSum", "k, n"),
}};

}  // namespace
}  // namespace quorvane_node::generated::summation_methods
