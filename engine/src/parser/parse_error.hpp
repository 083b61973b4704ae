#pragma once
// The error of the parser. Parser::parse reports every failure as
// SyntaxError; the other kinds exist for callers that build them.
#include <cstdint>
#include <string>

namespace quorvane::inline parser {

class ParseError {
 public:
  enum class Kind : std::uint8_t {
    InvalidSyntax,
    UnknownFunction,
    UnbalancedParentheses,
    InvalidNumber,
    EmptyInput,
    UnsupportedOperation,
    SyntaxError,
  };

  static ParseError invalid_syntax(std::string text) { return {Kind::InvalidSyntax, std::move(text)}; }
  static ParseError unknown_function(std::string text) { return {Kind::UnknownFunction, std::move(text)}; }
  static ParseError unbalanced_parentheses() { return {Kind::UnbalancedParentheses, {}}; }
  static ParseError invalid_number(std::string text) { return {Kind::InvalidNumber, std::move(text)}; }
  static ParseError empty_input() { return {Kind::EmptyInput, {}}; }
  static ParseError unsupported_operation(std::string text) { return {Kind::UnsupportedOperation, std::move(text)}; }
  static ParseError syntax_error(std::string text) { return {Kind::SyntaxError, std::move(text)}; }

  Kind kind() const noexcept { return kind_; }
  // The payload; empty for the two kinds without one.
  const std::string& text() const noexcept { return text_; }

  // "Syntax error: " + text, "Empty input", ...
  std::string display_text() const;
  // SyntaxError("...") with the text quoted; EmptyInput for the kinds
  // without payload.
  std::string fmt_debug() const;

  bool operator==(const ParseError& other) const noexcept { return kind_ == other.kind_ && text_ == other.text_; }

 private:
  ParseError(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

  Kind kind_;
  std::string text_;
};

}  // namespace quorvane::parser
