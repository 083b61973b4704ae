// The JavaScript class ParserConfig: implicit multiplication, always on.
#include "conversions/parser_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::parser_config {
namespace {

const ClassRegistration registration{JsParserConfig::info, {
    constructor<JsParserConfig, &parser_members::new_config>(),
}};

}  // namespace
}  // namespace quorvane_node::generated::parser_config
