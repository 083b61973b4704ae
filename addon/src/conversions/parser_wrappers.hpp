/*
 * Declares the wrapper types for parsing and serialization, pairing native types with JavaScript
 * class names; the two static classes name no native type.
 */
#pragma once
// The wrappers of the parsing classes and of the parser's and the JSON
// serializer's values.
#include "operations/parser_members.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// ParserConfig and Reference carry no quorvane:: prefix, unlike their neighbours, so they are
// looked up from within quorvane_node rather than named as engine types.
QUORVANE_VALUE_WRAPPER(JsParserConfig, ParserConfig, "ParserConfig", "parser_config")
QUORVANE_VALUE_WRAPPER(JsParser, quorvane::Parser, "Parser", "parser")
QUORVANE_VALUE_WRAPPER(JsParseError, quorvane::ParseError, "ParseError", "parse_error")
QUORVANE_VALUE_WRAPPER(JsTokenCategory, quorvane::TokenCategory, "TokenCategory", "token_category")
QUORVANE_VALUE_WRAPPER(JsSerializationError, quorvane::SerializationError, "SerializationError", "serialization_error")
QUORVANE_VALUE_WRAPPER(JsReference, Reference, "Reference", "reference")
QUORVANE_STATIC_CLASS(JsImplicitMultiplicationProcessor, "ImplicitMultiplicationProcessor",
                      "implicit_multiplication_processor")
QUORVANE_STATIC_CLASS(JsMathSerializer, "MathSerializer", "math_serializer")

}  // namespace quorvane_node
