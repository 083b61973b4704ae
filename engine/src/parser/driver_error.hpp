#pragma once
// The errors of the LR driver. Their debug text is the detail of a syntax
// error that callers read, with token names and pattern numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::inline parser {

// A token as an error reports it: its offsets, pattern number and text.
struct ErrorToken {
  std::size_t start = 0;
  std::uint16_t pattern = 0;
  std::string text;
  std::size_t end = 0;
};

class DriverError {
 public:
  enum class Kind : std::uint8_t { InvalidToken, UnrecognizedEof, UnrecognizedToken, ExtraToken, User };

  static DriverError invalid_token(std::size_t location);
  static DriverError unrecognized_eof(std::size_t location, std::vector<std::string_view> expected);
  static DriverError unrecognized_token(ErrorToken token, std::vector<std::string_view> expected);
  static DriverError extra_token(ErrorToken token);
  static DriverError user(std::string error);

  Kind kind() const noexcept { return kind_; }
  std::size_t location() const noexcept { return location_; }
  const ErrorToken& token() const noexcept { return token_; }
  // Token names in token-number order.
  const std::vector<std::string_view>& expected() const noexcept { return expected_; }
  const std::string& error() const noexcept { return error_; }

  // UnrecognizedToken { token: (1, Token(7, ")"), 2), expected: [] }
  std::string fmt_debug() const;

 private:
  explicit DriverError(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::size_t location_ = 0;
  ErrorToken token_;
  std::vector<std::string_view> expected_;
  std::string error_;
};

}  // namespace quorvane::parser
