#pragma once
// The kinds of known words (LaTeX commands, Wolfram named characters and
// heads, plain words) that the implicit-multiplication pre-pass reads.
// Built once per process, read-only afterwards.
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane::inline parser {

// The kind of a word; the numeric values index the pre-pass's insertion
// table.
enum class TokenCategory : std::uint8_t {
  Number,
  Identifier,
  Constant,
  GreekLetter,
  Function,
  LeftParen,
  RightParen,
  Operator,
  Command,
  Other,
};

std::optional<TokenCategory> latex_token_category(std::string_view word);
std::optional<TokenCategory> wolfram_token_category(std::string_view word);
std::optional<TokenCategory> standard_token_category(std::string_view word);

}  // namespace quorvane::parser
