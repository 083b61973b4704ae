// The JavaScript class FunctionProperties: what the engine knows about one
// named function. No constructor.
#include "conversions/function_property_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::function_properties {
namespace {

using W = JsFunctionProperties;
using quorvane::FunctionProperties;

// All six methods are bound by pointer straight to engine members, with no adapter between, so a
// changed signature in FunctionProperties reaches scripts directly. Only getDerivativeExpression
// takes an argument; the other five just query the record. with_clone_member receives this list
// and returns the one that is registered.
const ClassRegistration registration{W::info, with_clone_member<W>({
    method<W, &FunctionProperties::family>("family"),
    method<W, &FunctionProperties::get_derivative_expression>("getDerivativeExpression", "argument"),
    method<W, &FunctionProperties::has_antiderivative>("hasAntiderivative"),
    method<W, &FunctionProperties::has_derivative>("hasDerivative"),
    method<W, &FunctionProperties::special_value_count>("specialValueCount"),
    method<W, &FunctionProperties::wolfram_name>("wolframName"),
})};

}  // namespace
}  // namespace quorvane_node::generated::function_properties
