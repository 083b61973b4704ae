/*
 * Renders a parser error as text in two forms, a readable message and a constructor-like form for
 * debugging. Both take their fixed part from one table by the kind's numeric value and add the
 * payload only for the kinds that carry one.
 */
#include "parser/parse_error.hpp"

#include <string_view>

#include "core/quoted_text.hpp"

namespace quorvane::inline parser {

namespace {

struct KindTexts {
  std::string_view name;
  std::string_view display_prefix;  // the whole display text for the kinds without payload
};

// Indexed by the numeric value of Kind, so the rows must keep the order of the enum.
constexpr KindTexts kKindTexts[] = {
    {"InvalidSyntax", "Invalid syntax: "},
    {"UnknownFunction", "Unknown function: "},
    {"UnbalancedParentheses", "Unbalanced parentheses"},
    {"InvalidNumber", "Invalid number: "},
    {"EmptyInput", "Empty input"},
    {"UnsupportedOperation", "Unsupported operation: "},
    {"SyntaxError", "Syntax error: "},
};

bool has_payload(ParseError::Kind kind) {
  return kind != ParseError::Kind::UnbalancedParentheses && kind != ParseError::Kind::EmptyInput;
}

}  // namespace

std::string ParseError::display_text() const {
  std::string out(kKindTexts[static_cast<int>(kind_)].display_prefix);
  if (has_payload(kind_)) out += text_;
  return out;
}

std::string ParseError::fmt_debug() const {
  std::string out(kKindTexts[static_cast<int>(kind_)].name);
  if (has_payload(kind_)) {
    out += '(';
    append_quoted(out, text_);
    out += ')';
  }
  return out;
}

}  // namespace quorvane::parser
