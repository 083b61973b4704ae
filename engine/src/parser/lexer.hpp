#pragma once
// The longest-match lexer of the grammar's tokens: the three scanned
// patterns (INTEGER, FLOAT, IDENTIFIER), the literal tokens and skipped
// Unicode whitespace. The longest match wins; on equal length the highest
// pattern number does, so a literal beats an identifier of the same text.
#include <cstdint>
#include <string_view>

namespace quorvane::inline parser {

struct Token {
  std::size_t start = 0;
  std::uint16_t pattern = 0;  // the lexer's pattern number, not the token number
  std::string_view text;
  std::size_t end = 0;
};

// A scanner over one text; pulls tokens lazily. Offsets count bytes of the
// text. The literal matcher behind it is built once per process.
class Lexer {
 public:
  explicit Lexer(std::string_view text) noexcept : text_(text) {}

  enum class Pull : std::uint8_t { Token, End, Invalid };

  // The next token into `token`; Invalid when no pattern matches a
  // non-empty text at offset(), which then names the offending byte.
  Pull next(Token& token);
  std::size_t offset() const noexcept { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The byte length of the Unicode whitespace character at the start of the
// text, or 0. Whitespace is the White_Space set: U+0009 to U+000D, U+0020,
// U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F
// and U+3000.
std::size_t whitespace_length(std::string_view text) noexcept;

}  // namespace quorvane::parser
