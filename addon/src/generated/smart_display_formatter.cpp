// The JavaScript class SmartDisplayFormatter: the shape tests of the formatters, as static methods.
#include "conversions/format_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "operations/output_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::smart_display_formatter {
namespace {

namespace m = output_members;

const ClassRegistration registration{JsSmartDisplayFormatter::info, {
    static_method<&m::extract_negated_expression>("extractNegatedExpression", "expression"),
    static_method<&m::is_division_expression>("isDivisionExpression", "expression"),
    static_method<&m::is_negated_expression>("isNegatedExpression", "expression"),
}};

}  // namespace
}  // namespace quorvane_node::generated::smart_display_formatter
