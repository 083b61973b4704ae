/*
 * Makes parsers from a configuration and parses text, either with a given parser or, in
 * parse_text, with a fresh default one whose errors are turned into JavaScript errors.
 */
#include "operations/parser_members.hpp"

#include "parser/implicit_multiplication.hpp"

namespace quorvane_node::parser_members {

ParserConfig new_config() { return ParserConfig{}; }

quorvane::Parser new_parser(const ParserConfig& config) {
  quorvane::Parser parser;
  // The only setting carried over; everything else in the parser keeps its default.
  parser.implicit_multiplication = config.implicit_multiplication;
  return parser;
}

quorvane::Result<quorvane::Expression, quorvane::ParseError> parse(const quorvane::Parser& self, const std::string& text) {
  return self.parse(text);
}

std::string insert_implicit_multiplication(const std::string& text) {
  return quorvane::ImplicitMultiplicationProcessor::insert_implicit_multiplication(text);
}

JsResult<quorvane::Expression> parse_text(const std::string& text) {
  auto parsed = quorvane::Parser{}.parse(text);
  // The error must be handled before value() is taken, since a failed result holds no expression.
  if (!parsed) return invalid_arg("Parse error: " + parsed.error().display_text());
  return std::move(parsed).value();
}

}  // namespace quorvane_node::parser_members
