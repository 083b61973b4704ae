/*
 * Gives the expected output of the implicit-multiplication pre-pass. reference_prepass() first
 * looks for a pair of adjacent bytes that could join two operands and returns the text unchanged
 * if there is none. Otherwise ReferencePrepass decodes the text into characters, cuts it into
 * categorised pieces and writes a * after a piece that can end an operand when the next one can
 * start one. The category lookups and the rule for splitting identifiers are called from the
 * parser's own code, so an error in those would show up on both sides of a comparison.
 */
#pragma once
// The implicit-multiplication pre-pass written plainly, character by
// character over a decoded copy of the text, as the model that the
// byte-level pre-pass must match exactly.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/unicode_properties.hpp"
#include "core/utf8.hpp"
#include "parser/implicit_multiplication.hpp"
#include "parser/lexer.hpp"
#include "parser/token_maps.hpp"

namespace quorvane::testing {

// Holds views into the input, so the text must outlive the object.
class ReferencePrepass {
 public:
  explicit ReferencePrepass(std::string_view input) : input_(input) {
    for_each_code_point(input, [&](std::int32_t c, std::size_t start, std::size_t length) {
      chars_.push_back({c, start, length});
    });
  }

  std::string run() {
    std::string out;
    std::size_t i = 0;
    while (i < chars_.size()) {
      if (space(i)) {
        // Whitespace is copied as it stands, and a * goes directly after the left piece, before
        // any blanks: within a processed text, 2 y becomes 2* y.
        out += text(i, i + 1);
        ++i;
        continue;
      }
      const Piece current = token(i);
      out += current.text;
      std::size_t ahead = skip_space(i);
      // Continues rather than stops, so that trailing whitespace is still copied.
      if (ahead >= chars_.size()) continue;
      // A name like J_0 before a parenthesis is a call, and a * between them would turn it into a
      // product. The letters are a subset of those token() accepts before an underscore.
      const bool call_head = current.text.find('_') == 1 && std::string_view("HIJKLPQY").find(current.text[0]) != std::string_view::npos;
      if (call_head && code(ahead) == '(') continue;
      // This only peeks: token() advances ahead, not i, so the next round reads the same piece
      // again.
      const TokenCategory next = token(ahead).category;
      // Function is left out here, so sin(x) gets no sign after its name. Number is left out of
      // the starting set below, so x 2 gets none either.
      const bool ends = in(current.category, {TokenCategory::Number, TokenCategory::Identifier, TokenCategory::Constant,
                                              TokenCategory::GreekLetter, TokenCategory::RightParen, TokenCategory::Command});
      const bool starts = in(next, {TokenCategory::Identifier, TokenCategory::Constant, TokenCategory::GreekLetter,
                                    TokenCategory::Function, TokenCategory::LeftParen, TokenCategory::Command});
      if (ends && starts) out += '*';
    }
    return out;
  }

 private:
  struct Char {
    std::int32_t code;
    std::size_t offset, length;
  };
  struct Piece {
    std::string_view text;
    TokenCategory category;
  };

  static bool in(TokenCategory k, std::initializer_list<TokenCategory> set) {
    for (const TokenCategory s : set) {
      if (s == k) return true;
    }
    return false;
  }
  static bool digit(std::int32_t c) { return c >= '0' && c <= '9'; }
  static bool letter(std::int32_t c) { return is_alphabetic(c); }
  static bool numeric(std::int32_t c) { return is_number_category(c); }

  std::int32_t code(std::size_t i) const { return chars_[i].code; }
  bool space(std::size_t i) const { return whitespace_length(input_.substr(chars_[i].offset)) == chars_[i].length; }
  std::size_t skip_space(std::size_t i) const {
    while (i < chars_.size() && space(i)) ++i;
    return i;
  }
  // The range excludes to. When to is one past the last character there is no offset to look up,
  // and the end of the input is used.
  std::string_view text(std::size_t from, std::size_t to) const {
    const std::size_t end = to < chars_.size() ? chars_[to].offset : input_.size();
    return input_.substr(chars_[from].offset, end - chars_[from].offset);
  }
  std::size_t run_of(std::size_t i, bool (*member)(std::int32_t)) const {
    while (i < chars_.size() && member(code(i))) ++i;
    return i;
  }

  // Reads one piece starting at i, which must be inside the text, and leaves i just past it. The
  // branches are tried in order, and each consumes at least one character, which is what makes
  // run() finish.
  Piece token(std::size_t& i) const {
    const std::size_t start = i;
    const std::int32_t c = code(i++);
    // The range check comes before the cast to char, so a larger code point cannot be cut down to
    // one of these operators.
    if (c >= 0 && c < 0x80 && std::string_view("!*+,-/;<=>^|").find(static_cast<char>(c)) != std::string_view::npos)
      return {text(start, i), TokenCategory::Operator};
    if (c == '(') return {text(start, i), TokenCategory::LeftParen};
    if (c == ')') return {text(start, i), TokenCategory::RightParen};
    if (digit(c)) {
      // Dots are taken without counting them, so 1.2.3 is a single number.
      i = run_of(i, [](std::int32_t d) { return digit(d) || d == '.'; });
      return {text(start, i), TokenCategory::Number};
    }
    if (c == '\\' && i < chars_.size() && code(i) == '[') {
      i = run_of(i, [](std::int32_t d) { return d != ']'; });
      // Takes in the closing bracket; without one the piece runs to the end of the text.
      if (i < chars_.size()) ++i;
      return {text(start, i), wolfram_token_category(text(start, i)).value_or(TokenCategory::Command)};
    }
    if (c == '\\') {
      i = run_of(i, letter);
      const std::string_view t = text(start, i);
      const auto known = latex_token_category(t);
      if (!known) return {t, TokenCategory::Command};
      const std::size_t after = skip_space(i);
      // The blanks around each name force a whole match. A listed command followed by a
      // parenthesis, even after blanks, counts as a function, so \pi(x) stays as it is.
      const bool greek_call = std::string_view(" \\mu \\nu \\pi \\phi \\tau \\psi \\eta \\chi \\rho \\zeta \\delta \\sigma \\omega \\lambda ")
                                  .find(" " + std::string(t) + " ") != std::string_view::npos;
      if (after < chars_.size() && code(after) == '(' && greek_call) return {t, TokenCategory::Function};
      return {t, *known};
    }
    if (!letter(c)) return {text(start, i), TokenCategory::Other};
    i = run_of(i, letter);
    // Only a single letter from this set absorbs an underscore and what follows, which keeps J_0
    // in one piece.
    if (i == start + 1 && c < 0x80 && std::string_view("BCEFHIJKLPQSTY").find(static_cast<char>(c)) != std::string_view::npos &&
        i < chars_.size() && code(i) == '_')
      i = run_of(i + 1, [](std::int32_t d) { return d == '_' || letter(d) || numeric(d); });
    const std::string_view t = text(start, i);
    // Known names are looked up before splitting, so a function name is not broken into letters.
    if (const auto kind = standard_token_category(t)) return {t, *kind};
    if (const auto kind = wolfram_token_category(t)) return {t, *kind};
    if (ImplicitMultiplicationProcessor::should_split_identifier(t)) {
      // Keeps the first letter and hands back the rest, which the next round reads as a new piece;
      // a split xy thus becomes x*y.
      i = start + 1;
      return {text(start, i), TokenCategory::Identifier};
    }
    return {t, TokenCategory::Identifier};
  }

  std::string_view input_;
  std::vector<Char> chars_;
};

// Whether some two adjacent ASCII bytes may stand between two operands (a
// digit, letter or ")" before a letter, a letter or digit before "(", ...);
// a text without such a pair passes unchanged.
inline bool has_operand_pair(std::string_view text) {
  // Letters all map to l, so the d that stands for a digit cannot be confused with a letter d in
  // the text.
  auto kind = [](char c) -> char {
    if (c >= '0' && c <= '9') return 'd';
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return 'l';
    return c;
  };
  static const std::vector<std::string> pairs = {"dl", "ll", ")l", "d(", "l(", "d\\", ")\\", ")d", "\\l", "\\["};
  for (std::size_t i = 1; i < text.size(); ++i) {
    const std::string pair{kind(text[i - 1]), kind(text[i])};
    for (const std::string& p : pairs) {
      if (p == pair) return true;
    }
  }
  return false;
}

// The pre-passed text as the model reads it.
inline std::string reference_prepass(std::string_view input) {
  // The check is made once for the whole text. 2 x has no such pair and stays unchanged, but in
  // 2x+3 y the pair 2x sends everything through run(), giving 2*x+3* y.
  return has_operand_pair(input) ? ReferencePrepass(input).run() : std::string(input);
}

}  // namespace quorvane::testing
