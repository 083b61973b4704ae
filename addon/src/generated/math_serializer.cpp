// The JavaScript class MathSerializer: expressions to and from their JSON form.
#include "conversions/js_expression.hpp"
#include "conversions/parser_wrappers.hpp"
#include "operations/output_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::math_serializer {
namespace {

namespace m = output_members;

const ClassRegistration registration{JsMathSerializer::info, {
    static_method<&m::parse_json>("parse", "text"),
    shared_form_static_method<&m::stringify>("stringify", "expression"),
    shared_form_static_method<&m::stringify_compact>("stringifyCompact", "expression"),
}};

}  // namespace
}  // namespace quorvane_node::generated::math_serializer
