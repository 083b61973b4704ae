#include "parser/implicit_multiplication.hpp"

#include <array>
#include <cstdint>

#include "core/unicode_properties.hpp"
#include "core/utf8.hpp"
#include "parser/lexer.hpp"
#include "parser/token_maps.hpp"

namespace quorvane::inline parser {

namespace {

// One character of the input: its code point (negative for bytes that are
// no valid UTF-8) and the number of bytes it occupies.
struct Char {
  std::int32_t code;
  std::size_t length;
};

struct PrepassToken {
  std::string_view text;
  TokenCategory category;
};

// What an ASCII byte starts; bytes from 0x80 start a multi-byte character
// (or a malformed one).
enum class ByteClass : std::uint8_t { Other, Operator, LeftParen, RightParen, Digit, Letter, Backslash, Space, NonAscii };

constexpr std::array<ByteClass, 256> kByteClasses = [] {
  std::array<ByteClass, 256> classes{};
  for (int b = 0x80; b < 256; ++b) classes[b] = ByteClass::NonAscii;
  for (const char c : std::string_view("!*+,-/;<=>^|")) classes[static_cast<unsigned char>(c)] = ByteClass::Operator;
  for (int b = '0'; b <= '9'; ++b) classes[b] = ByteClass::Digit;
  for (int b = 'A'; b <= 'Z'; ++b) classes[b] = ByteClass::Letter;
  for (int b = 'a'; b <= 'z'; ++b) classes[b] = ByteClass::Letter;
  for (int b = 0x09; b <= 0x0D; ++b) classes[b] = ByteClass::Space;
  classes[' '] = ByteClass::Space;
  classes['('] = ByteClass::LeftParen;
  classes[')'] = ByteClass::RightParen;
  classes['\\'] = ByteClass::Backslash;
  return classes;
}();

bool is_ascii_digit(std::int32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(std::int32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Letters are the Alphabetic code points, which in ASCII are the letters.
bool is_letter(std::int32_t c) { return is_ascii_letter(c) || (c >= 0x80 && is_alphabetic(c)); }
bool is_numeric(std::int32_t c) {
  if (c < 0) return false;
  if (c < 0x80) return is_ascii_digit(c);
  return is_number_category(c);
}

// Two to four lower-case ASCII letters.
bool is_short_lower_case_word(std::string_view word) {
  if (word.size() < 2 || word.size() > 4) return false;
  for (const char c : word) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

// The tokenizer of the pre-pass. Positions are byte offsets of the input
// and always stand at the start of a character: every step moves by whole
// characters, decoded where they are read (ASCII, the common case, without
// decoding). No ASCII byte is ever part of another character, malformed
// sequences included, so ASCII delimiters are found byte by byte.
class Scanner {
 public:
  explicit Scanner(std::string_view input) : input_(input) {}

  std::size_t size() const { return input_.size(); }
  unsigned char byte(std::size_t pos) const { return static_cast<unsigned char>(input_[pos]); }
  ByteClass byte_class(std::size_t pos) const { return kByteClasses[byte(pos)]; }

  Char at(std::size_t pos) const {
    if (byte(pos) < 0x80) return {byte(pos), 1};
    std::size_t end = pos;
    const std::int32_t c = next_code_point(input_, end);
    return {c, end - pos};
  }

  // The byte length of the whitespace character at pos, or 0.
  std::size_t space_length(std::size_t pos) const {
    switch (byte_class(pos)) {
      case ByteClass::Space: return 1;
      case ByteClass::NonAscii: return whitespace_length(input_.substr(pos));
      default: return 0;
    }
  }

  std::size_t skip_space(std::size_t pos) const {
    while (pos < size()) {
      const std::size_t n = space_length(pos);
      if (n == 0) break;
      pos += n;
    }
    return pos;
  }

  // The token that starts at pos; pos moves past it.
  PrepassToken next_token(std::size_t& pos) const {
    const std::size_t start = pos;
    switch (byte_class(pos)) {
      case ByteClass::Operator: return {input_.substr(start, ++pos - start), TokenCategory::Operator};
      case ByteClass::LeftParen: return {input_.substr(start, ++pos - start), TokenCategory::LeftParen};
      case ByteClass::RightParen: return {input_.substr(start, ++pos - start), TokenCategory::RightParen};
      case ByteClass::Digit:
        while (pos < size() && (byte_class(pos) == ByteClass::Digit || byte(pos) == '.')) ++pos;
        return {input_.substr(start, pos - start), TokenCategory::Number};
      case ByteClass::Backslash: return command(pos);
      case ByteClass::Letter: return word(pos);
      case ByteClass::NonAscii:
        if (const Char c = at(pos); is_letter(c.code)) return word(pos);
        break;
      default: break;
    }
    pos += at(pos).length;
    return {input_.substr(start, pos - start), TokenCategory::Other};
  }

 private:
  std::size_t letter_run(std::size_t pos) const {
    while (pos < size() && byte_class(pos) == ByteClass::Letter) ++pos;
    while (pos < size()) {
      const Char c = at(pos);
      if (!is_letter(c.code)) break;
      pos += c.length;
    }
    return pos;
  }

  // A backslash: a Wolfram named character "\[...]" or a LaTeX command.
  PrepassToken command(std::size_t& pos) const {
    const std::size_t start = pos++;
    if (pos < size() && byte(pos) == '[') {
      const std::size_t close = input_.find(']', pos + 1);
      pos = close == std::string_view::npos ? size() : close + 1;
      const std::string_view text = input_.substr(start, pos - start);
      return {text, wolfram_token_category(text).value_or(TokenCategory::Command)};
    }
    pos = letter_run(pos);
    const std::string_view text = input_.substr(start, pos - start);
    const auto known = latex_token_category(text);
    if (!known) return {text, TokenCategory::Command};
    const std::size_t after = skip_space(pos);
    if (after < size() && byte(after) == '(' && names_function_before_paren(text)) return {text, TokenCategory::Function};
    return {text, *known};
  }

  // Greek-letter commands that name a function when "(" follows them.
  static bool names_function_before_paren(std::string_view command) {
    for (const std::string_view c : {"\\mu", "\\nu", "\\pi", "\\phi", "\\tau", "\\psi", "\\eta", "\\chi", "\\rho", "\\zeta",
                                     "\\delta", "\\sigma", "\\omega", "\\lambda"}) {
      if (c == command) return true;
    }
    return false;
  }

  // The capitals that name special functions and take a subscript along.
  static bool names_special_function(unsigned char letter) {
    return letter < 0x80 && std::string_view("BCEFHIJKLPQSTY").find(static_cast<char>(letter)) != std::string_view::npos;
  }

  // A run of letters; a capital among the special-function letters followed
  // by "_" takes its subscript along ("J_0", "T_n2").
  PrepassToken word(std::size_t& pos) const {
    const std::size_t start = pos;
    pos = letter_run(pos);
    if (pos == start + 1 && pos < size() && byte(pos) == '_' && names_special_function(byte(start))) {
      ++pos;
      while (pos < size()) {
        const Char c = at(pos);
        if (c.code != '_' && !is_letter(c.code) && !is_numeric(c.code)) break;
        pos += c.length;
      }
    }
    const std::string_view text = input_.substr(start, pos - start);
    if (const auto kind = standard_token_category(text)) return {text, *kind};
    if (const auto kind = wolfram_token_category(text)) return {text, *kind};
    // Read one letter at a time (should_split_identifier; the plain-word
    // map is known not to hold the word).
    if (is_short_lower_case_word(text)) {
      pos = start + 1;
      return {text.substr(0, 1), TokenCategory::Identifier};
    }
    return {text, TokenCategory::Identifier};
  }

  std::string_view input_;
};

// Rows and columns that take a "*" between them: an operand-ending kind
// followed by an operand-starting one.
bool inserts_between(TokenCategory left, TokenCategory right) {
  auto ends_operand = [](TokenCategory k) {
    return k == TokenCategory::Number || k == TokenCategory::Identifier || k == TokenCategory::Constant ||
           k == TokenCategory::GreekLetter || k == TokenCategory::RightParen || k == TokenCategory::Command;
  };
  auto starts_operand = [](TokenCategory k) {
    return k == TokenCategory::Identifier || k == TokenCategory::Constant || k == TokenCategory::GreekLetter ||
           k == TokenCategory::Function || k == TokenCategory::LeftParen || k == TokenCategory::Command;
  };
  return ends_operand(left) && starts_operand(right);
}

bool is_ascii_letter_byte(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit_byte(char c) { return c >= '0' && c <= '9'; }

// A cheap byte test that lets texts with no adjacent operands through
// unchanged.
bool may_need_insertion(std::string_view s) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char p = s[i - 1];
    const char q = s[i];
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    if (blank(p) || blank(q)) continue;
    if (is_digit_byte(p) && (q == '\\' || is_ascii_letter_byte(q))) return true;
    if (is_ascii_letter_byte(p) && is_ascii_letter_byte(q)) return true;
    if (p == ')' && (q == '\\' || is_digit_byte(q) || is_ascii_letter_byte(q))) return true;
    if ((is_digit_byte(p) || is_ascii_letter_byte(p)) && q == '(') return true;
    if (p == '\\' && (q == '[' || is_ascii_letter_byte(q))) return true;
  }
  return false;
}

// Subscripted special-function names written as one word keep their call
// parentheses: "J_0(x)" stays a call.
bool is_subscripted_call_head(std::string_view text) {
  return text.size() >= 2 && text[1] == '_' && std::string_view("HIJKLPQY").find(text[0]) != std::string_view::npos;
}

}  // namespace

bool ImplicitMultiplicationProcessor::should_split_identifier(std::string_view word) {
  return is_short_lower_case_word(word) && !standard_token_category(word);
}

std::string ImplicitMultiplicationProcessor::insert_implicit_multiplication(std::string_view input) {
  if (!may_need_insertion(input)) return std::string(input);
  const Scanner scanner(input);
  std::string out;
  out.reserve(input.size() + input.size() / 4);
  // The input up to `copied` is in `out`; a "*" goes in after a token by
  // copying up to its end first.
  std::size_t copied = 0;
  std::size_t pos = 0;
  // The token read ahead: where it starts, where it ends, and itself; the
  // scan from a position always gives the same token, so it is read once.
  std::size_t ahead_start = input.size(), ahead_end = 0;
  PrepassToken ahead_token{};
  while (pos < scanner.size()) {
    if (const std::size_t space = scanner.space_length(pos)) {
      pos += space;
      continue;
    }
    PrepassToken current;
    if (pos == ahead_start) {
      current = ahead_token;
      pos = ahead_end;
    } else {
      current = scanner.next_token(pos);
    }
    std::size_t ahead = scanner.skip_space(pos);
    if (ahead >= scanner.size()) continue;
    if (is_subscripted_call_head(current.text) && scanner.byte(ahead) == '(') continue;
    ahead_start = ahead;
    ahead_token = scanner.next_token(ahead);
    ahead_end = ahead;
    if (inserts_between(current.category, ahead_token.category)) {
      out.append(input.substr(copied, pos - copied)).push_back('*');
      copied = pos;
    }
  }
  out.append(input.substr(copied));
  return out;
}

}  // namespace quorvane::parser
