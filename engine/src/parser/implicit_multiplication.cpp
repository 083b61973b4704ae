#include "parser/implicit_multiplication.hpp"

#include "core/utf8.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <vector>

#include "parser/lexer.hpp"
#include "parser/token_maps.hpp"

namespace quorvane {

namespace {

// One character of the input: its code point (-1 for bytes that are no
// valid UTF-8) and the bytes it occupies.
struct Char {
  UChar32 code;
  std::size_t offset;
  std::size_t length;
};

struct PrepassToken {
  std::string_view text;
  TokenCategory category;
};

class Scanner {
 public:
  explicit Scanner(std::string_view input) : input_(input) {
    chars_.reserve(input.size());
    for_each_code_point(input, [&](UChar32 c, std::size_t start, std::size_t length) {
      chars_.push_back({c, start, length});
    });
  }

  std::size_t size() const { return chars_.size(); }
  UChar32 code(std::size_t i) const { return chars_[i].code; }
  std::string_view char_text(std::size_t i) const { return input_.substr(chars_[i].offset, chars_[i].length); }
  bool is_space(std::size_t i) const { return whitespace_length(input_.substr(chars_[i].offset)) == chars_[i].length; }

  std::size_t skip_space(std::size_t i) const {
    while (i < chars_.size() && is_space(i)) ++i;
    return i;
  }

  // The token that starts at pos; pos moves past it.
  PrepassToken next_token(std::size_t& pos) const {
    const std::size_t start = pos;
    const UChar32 c = chars_[pos].code;
    if (c >= 0 && c < 0x80 && std::string_view("!*+,-/;<=>^|").find(static_cast<char>(c)) != std::string_view::npos) {
      return {span(start, ++pos), TokenCategory::Operator};
    }
    if (c == '(') return {span(start, ++pos), TokenCategory::LeftParen};
    if (c == ')') return {span(start, ++pos), TokenCategory::RightParen};
    if (is_ascii_digit(c)) {
      while (pos < size() && (is_ascii_digit(code(pos)) || code(pos) == '.')) ++pos;
      return {span(start, pos), TokenCategory::Number};
    }
    if (c == '\\') return command(pos);
    if (!is_letter(c)) return {span(start, ++pos), TokenCategory::Other};
    return word(pos);
  }

 private:
  static bool is_ascii_digit(UChar32 c) { return c >= '0' && c <= '9'; }
  static bool is_ascii_letter(UChar32 c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  static bool is_letter(UChar32 c) { return is_ascii_letter(c) || (c >= 0 && u_hasBinaryProperty(c, UCHAR_ALPHABETIC)); }
  static bool is_numeric(UChar32 c) {
    if (c < 0) return false;
    const auto type = u_charType(c);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
  }

  // The text of characters [from, to).
  std::string_view span(std::size_t from, std::size_t to) const {
    const std::size_t begin = chars_[from].offset;
    const std::size_t end = to < chars_.size() ? chars_[to].offset : input_.size();
    return input_.substr(begin, end - begin);
  }

  // A backslash: a Wolfram named character "\[...]" or a LaTeX command.
  PrepassToken command(std::size_t& pos) const {
    const std::size_t start = pos++;
    if (pos < size() && code(pos) == '[') {
      ++pos;
      while (pos < size() && code(pos) != ']') ++pos;
      if (pos < size()) ++pos;
      const std::string_view text = span(start, pos);
      return {text, wolfram_token_category(text).value_or(TokenCategory::Command)};
    }
    while (pos < size() && is_letter(code(pos))) ++pos;
    const std::string_view text = span(start, pos);
    const auto known = latex_token_category(text);
    if (!known) return {text, TokenCategory::Command};
    const std::size_t after = skip_space(pos);
    if (after < size() && code(after) == '(' && names_function_before_paren(text)) return {text, TokenCategory::Function};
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

  // A run of letters; a capital among the special-function letters followed
  // by "_" takes its subscript along ("J_0", "T_n2").
  PrepassToken word(std::size_t& pos) const {
    const std::size_t start = pos;
    while (pos < size() && is_letter(code(pos))) ++pos;
    const UChar32 first = code(start);
    if (pos == start + 1 && first < 0x80 && std::string_view("BCEFHIJKLPQSTY").find(static_cast<char>(first)) != std::string_view::npos &&
        pos < size() && code(pos) == '_') {
      ++pos;
      while (pos < size() && (code(pos) == '_' || is_ascii_digit(code(pos)) || is_letter(code(pos)) || is_numeric(code(pos)))) ++pos;
    }
    const std::string_view text = span(start, pos);
    if (const auto kind = standard_token_category(text)) return {text, *kind};
    if (const auto kind = wolfram_token_category(text)) return {text, *kind};
    if (ImplicitMultiplicationProcessor::should_split_identifier(text)) {
      pos = start + 1;
      return {span(start, pos), TokenCategory::Identifier};
    }
    return {text, TokenCategory::Identifier};
  }

  std::string_view input_;
  std::vector<Char> chars_;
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
  return text.find('_') == 1 && std::string_view("HIJKLPQY").find(text[0]) != std::string_view::npos;
}

}  // namespace

bool ImplicitMultiplicationProcessor::should_split_identifier(std::string_view word) {
  if (standard_token_category(word)) return false;
  if (word.size() > 4) return false;
  for (const char c : word) {
    if (c < 'a' || c > 'z') return false;
  }
  return word.size() >= 2;
}

std::string ImplicitMultiplicationProcessor::insert_implicit_multiplication(std::string_view input) {
  if (!may_need_insertion(input)) return std::string(input);
  const Scanner scanner(input);
  std::string out;
  out.reserve(input.size() + input.size() / 4);
  std::size_t pos = 0;
  // The token read ahead: where it starts, where it ends, and itself; the
  // scan from a position always gives the same token, so it is read once.
  std::size_t ahead_start = scanner.size(), ahead_end = 0;
  PrepassToken ahead_token{};
  while (pos < scanner.size()) {
    if (scanner.is_space(pos)) {
      out += scanner.char_text(pos);
      ++pos;
      continue;
    }
    PrepassToken current;
    if (pos == ahead_start) {
      current = ahead_token;
      pos = ahead_end;
    } else {
      current = scanner.next_token(pos);
    }
    out += current.text;
    std::size_t ahead = scanner.skip_space(pos);
    if (ahead >= scanner.size()) continue;
    if (is_subscripted_call_head(current.text) && scanner.code(ahead) == '(') continue;
    ahead_start = ahead;
    ahead_token = scanner.next_token(ahead);
    ahead_end = ahead;
    if (inserts_between(current.category, ahead_token.category)) out += '*';
  }
  return out;
}

}  // namespace quorvane
