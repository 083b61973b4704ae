#pragma once
// The values and members of the parsing classes: the parser's one setting,
// the parse entries of the free function and of Parser, and the JSON
// serializer's record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/expression.hpp"
#include "formatter/serialization/serialization_error.hpp"
#include "parser/parse_error.hpp"
#include "parser/parser.hpp"
#include "parser/token_maps.hpp"
#include "runtime/js_error.hpp"

namespace quorvane_node {

// What JavaScript can configure of a parser: implicit multiplication,
// always on for configurations made from JavaScript.
struct ParserConfig {
  bool implicit_multiplication = true;
};

// A record of texts and a number that no operation produces.
struct Reference {
  std::vector<std::string> texts;
  std::string first;
  std::string second;
  std::optional<std::string> note;
  std::int32_t number = 0;
};

namespace parser_members {

ParserConfig new_config();
quorvane::Parser new_parser(const ParserConfig& config);
quorvane::Result<quorvane::Expression, quorvane::ParseError> parse(const quorvane::Parser& self, const std::string& text);
std::string insert_implicit_multiplication(const std::string& text);

// The free function: implicit multiplication on; failures are "InvalidArg"
// with "Parse error: " and the error's display text.
JsResult<quorvane::Expression> parse_text(const std::string& text);

}  // namespace parser_members
}  // namespace quorvane_node
