#include "parser/parser.hpp"

#include <cstdio>
#include <string>

#include "parser/expression_parser.hpp"
#include "parser/implicit_multiplication.hpp"

namespace quorvane::inline parser {

Result<Expression, ParseError> Parser::parse(std::string_view input) const {
  std::string prepared;
  std::string_view text = input;
  if (implicit_multiplication) {
    prepared = ImplicitMultiplicationProcessor::insert_implicit_multiplication(input);
    text = prepared;
  } else {
    std::string notice = "Parsing with explicit operators only: ";
    notice.append(input).append("\n");
    std::fwrite(notice.data(), 1, notice.size(), stdout);
  }
  auto result = ExpressionParser().parse(text);
  if (result.ok()) return std::move(result).value();
  // The pre-pass may break a text that the grammar reads as written (an
  // inserted "*" before a "^" that follows \right)); such a text keeps its
  // own reading, while the error of the pre-passed text stands otherwise.
  if (implicit_multiplication && text != input) {
    auto as_written = ExpressionParser().parse(input);
    if (as_written.ok()) return std::move(as_written).value();
  }
  return ParseError::syntax_error("LALR parse error: " + result.error().fmt_debug());
}

}  // namespace quorvane::parser
