// The JavaScript class Parser: mathematical text to expressions.
#include "conversions/js_expression.hpp"
#include "conversions/parser_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::parser {
namespace {

using W = JsParser;

const ClassRegistration registration{W::info, {
    constructor<W, &parser_members::new_parser>("config"),
    method<W, &parser_members::parse>("parse", "text"),
}};

}  // namespace
}  // namespace quorvane_node::generated::parser
