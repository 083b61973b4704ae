/*
 * Builds the errors of the parser and renders them as text. Each factory sets the kind and fills
 * only the fields that kind carries, leaving the others at 0 or empty. The debug text switches on
 * the same kind and prints just those fields, so a new field needs a change in both places.
 */
#include "parser/driver_error.hpp"

#include "core/quoted_text.hpp"

namespace quorvane::inline parser {

DriverError DriverError::invalid_token(std::size_t location) {
  DriverError e(Kind::InvalidToken);
  e.location_ = location;
  return e;
}

// The parse loop passes the end of the last token read as the location, 0 when the text held none.
DriverError DriverError::unrecognized_eof(std::size_t location, std::vector<std::string_view> expected) {
  DriverError e(Kind::UnrecognizedEof);
  e.location_ = location;
  // The names are views, so the characters behind them must outlive the error; the token's text,
  // by contrast, is an owned string.
  e.expected_ = std::move(expected);
  return e;
}

DriverError DriverError::unrecognized_token(ErrorToken token, std::vector<std::string_view> expected) {
  DriverError e(Kind::UnrecognizedToken);
  e.token_ = std::move(token);
  e.expected_ = std::move(expected);
  return e;
}

DriverError DriverError::extra_token(ErrorToken token) {
  DriverError e(Kind::ExtraToken);
  e.token_ = std::move(token);
  return e;
}

DriverError DriverError::user(std::string error) {
  DriverError e(Kind::User);
  e.error_ = std::move(error);
  return e;
}

namespace {

void append_token(std::string& out, const ErrorToken& t) {
  out += "token: (";
  out += std::to_string(t.start);
  out += ", Token(";
  out += std::to_string(t.pattern);
  out += ", ";
  append_quoted(out, t.text);
  out += "), ";
  out += std::to_string(t.end);
  out += ")";
}

// Keeps the order of the names; an empty list gives "expected: []".
void append_expected(std::string& out, const std::vector<std::string_view>& names) {
  out += "expected: [";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += ", ";
    append_quoted(out, names[i]);
  }
  out += "]";
}

}  // namespace

std::string DriverError::fmt_debug() const {
  std::string out;
  // Each case leaves its brace open for the shared " }" after the switch: location 3 gives
  // "InvalidToken { location: 3 }".
  switch (kind_) {
    case Kind::InvalidToken:
      out = "InvalidToken { location: " + std::to_string(location_);
      break;
    case Kind::UnrecognizedEof:
      out = "UnrecognizedEof { location: " + std::to_string(location_) + ", ";
      append_expected(out, expected_);
      break;
    case Kind::UnrecognizedToken:
      out = "UnrecognizedToken { ";
      append_token(out, token_);
      out += ", ";
      append_expected(out, expected_);
      break;
    case Kind::ExtraToken:
      out = "ExtraToken { ";
      append_token(out, token_);
      break;
    case Kind::User:
      out = "User { error: ";
      append_quoted(out, error_);
      break;
  }
  out += " }";
  return out;
}

}  // namespace quorvane::parser
