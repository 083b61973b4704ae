// The JavaScript class ParseError: the parser error. No constructor.
#include "conversions/parser_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::parse_error {
namespace {

const ClassRegistration registration{JsParseError::info, with_value_members<JsParseError>({})};

}  // namespace
}  // namespace quorvane_node::generated::parse_error
