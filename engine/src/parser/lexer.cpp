/*
 * Splits a text into grammar tokens by running two matchers at each position and keeping the
 * longer result. A trie built from the generated literal table finds the longest literal, while
 * hand-written scans measure identifiers, numbers and whitespace. Lexer::next loops over these,
 * skipping whitespace, until it has a token, the end, or a byte that nothing matches. The trie is
 * shared by all lexers and is read-only once built, so a lexer's only changing state is its
 * offset.
 */
#include "parser/lexer.hpp"

#include <array>
#include <cstring>
#include <vector>

#include "parser/grammar_tables.hpp"

namespace quorvane::inline parser {

namespace {

// A byte trie over the literal tokens. Children are kept as sorted edge
// lists, except for the root, which has a table of all 256 bytes.
class LiteralTrie {
 public:
  // Token numbers are converted to pattern numbers here, because the whitespace pattern shifts
  // each literal up by one.
  LiteralTrie() {
    root_.fill(-1);
    for (int token = grammar::kScannedTokenCount; token < grammar::kTokenCount; ++token) {
      insert(grammar::kTokenLiterals[token], grammar::pattern_of_token(token));
    }
  }

  // Whether some literal begins with the byte.
  bool starts_literal(char byte) const { return root_[static_cast<unsigned char>(byte)] >= 0; }

  // The pattern and length of the longest literal at the start of the text;
  // length 0 when none.
  void longest(std::string_view text, int& pattern, std::size_t& length) const {
    length = 0;
    if (text.empty()) return;
    int node = root_[static_cast<unsigned char>(text[0])];
    // Remembers the last node that ended a literal, so a longer path that fails falls back to it:
    // with literals "a" and "abc", the text "abd" gives length 1. When nothing matches, pattern is
    // left untouched and only length tells.
    for (std::size_t i = 1; node >= 0; ++i) {
      if (nodes_[node].pattern >= 0) {
        pattern = nodes_[node].pattern;
        length = i;
      }
      if (i == text.size()) break;
      node = child(node, static_cast<unsigned char>(text[i]));
    }
  }

 private:
  struct Node {
    int pattern = -1;
    std::vector<std::pair<unsigned char, int>> children;  // sorted by byte
  };

  int child(int node, unsigned char byte) const {
    for (const auto& [b, next] : nodes_[node].children) {
      if (b == byte) return next;
      // The edges are sorted, so a larger byte means the wanted one is absent.
      if (b > byte) break;
    }
    return -1;
  }

  void insert(const char* literal, int pattern) {
    const std::size_t n = std::strlen(literal);
    // This reference stays valid while nodes_ grows, since root_ is a separate fixed array.
    int& first = root_[static_cast<unsigned char>(literal[0])];
    if (first < 0) {
      first = static_cast<int>(nodes_.size());
      nodes_.emplace_back();
    }
    int node = first;
    for (std::size_t i = 1; i < n; ++i) {
      const auto byte = static_cast<unsigned char>(literal[i]);
      int next = child(node, byte);
      if (next < 0) {
        next = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
        // Taken only after emplace_back, which may reallocate nodes_ and would leave an earlier
        // reference dangling.
        auto& edges = nodes_[node].children;
        auto at = edges.begin();
        while (at != edges.end() && at->first < byte) ++at;
        edges.insert(at, {byte, next});
      }
      node = next;
    }
    nodes_[node].pattern = pattern;
  }

  std::array<int, 256> root_;
  std::vector<Node> nodes_;
};

const LiteralTrie& literal_trie() {
  // Initialized once even when threads race to the first call, and never deleted, so it stays
  // usable during static destruction.
  static const LiteralTrie* trie = new LiteralTrie();
  return *trie;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::size_t digit_run(std::string_view text, std::size_t from) {
  std::size_t i = from;
  while (i < text.size() && is_digit(text[i])) ++i;
  return i - from;
}

std::size_t whitespace_run(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t n = whitespace_length(text.substr(i));
    if (n == 0) break;
    i += n;
  }
  return i;
}

}  // namespace

std::size_t whitespace_length(std::string_view text) noexcept {
  if (text.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 == ' ' || (b0 >= 0x09 && b0 <= 0x0D)) return 1;
  // U+0085 and U+00A0 are the two-byte cases; a sequence cut off by the end of the text yields 0.
  if (b0 == 0xC2 && text.size() >= 2) {
    const auto b1 = static_cast<unsigned char>(text[1]);
    return b1 == 0x85 || b1 == 0xA0 ? 2 : 0;
  }
  if (text.size() < 3) return 0;
  const auto b1 = static_cast<unsigned char>(text[1]);
  const auto b2 = static_cast<unsigned char>(text[2]);
  if (b0 == 0xE1) return b1 == 0x9A && b2 == 0x80 ? 3 : 0;  // U+1680
  if (b0 == 0xE3) return b1 == 0x80 && b2 == 0x80 ? 3 : 0;  // U+3000
  if (b0 != 0xE2) return 0;
  if (b1 == 0x80) {
    // U+2000 to U+200A, U+2028, U+2029, U+202F
    return (b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF ? 3 : 0;
  }
  return b1 == 0x81 && b2 == 0x9F ? 3 : 0;  // U+205F
}

Lexer::Pull Lexer::next(Token& token) {
  const LiteralTrie& literals = literal_trie();
  for (;;) {
    if (pos_ >= text_.size()) return Pull::End;
    const std::string_view rest = text_.substr(pos_);
    const char first = rest[0];
    const bool literal = literals.starts_literal(first);
    // An ASCII blank that begins no literal is whitespace on its own.
    if (!literal && (first == ' ' || (first >= 0x09 && first <= 0x0D))) {
      ++pos_;
      continue;
    }

    int pattern = -1;
    std::size_t length = 0;
    if (literal) literals.longest(rest, pattern, length);
    // Scanned patterns have lower numbers than every literal, so they win
    // only by being longer.
    std::size_t scanned = 0;
    int scanned_pattern = grammar::kWhitespacePattern;
    if (is_letter(first)) {
      scanned = 1;
      while (scanned < rest.size() && (is_letter(rest[scanned]) || is_digit(rest[scanned]) || rest[scanned] == '_')) ++scanned;
      scanned_pattern = 2;
    } else if (is_digit(first)) {
      const std::size_t digits = digit_run(rest, 0);
      scanned = digits;
      // The point joins the number only if a digit follows: "12.5" has digits 2 and fraction 1, so
      // scanned is 4 and the pattern FLOAT, while "12." stays the INTEGER "12" and leaves the
      // point for the next pull.
      if (digits < rest.size() && rest[digits] == '.') {
        const std::size_t fraction = digit_run(rest, digits + 1);
        if (fraction > 0) scanned = digits + 1 + fraction;
      }
      scanned_pattern = scanned > digits ? 1 : 0;
    } else if (first == ' ' || static_cast<unsigned char>(first) >= 0x80 || (first >= 0x09 && first <= 0x0D)) {
      // Gives 0 for a non-ASCII character that is not whitespace, which is then Invalid unless a
      // literal matches.
      scanned = whitespace_run(rest);
    }
    if (scanned > length) {
      pattern = scanned_pattern;
      length = scanned;
    }
    // The offset is not advanced, so a repeated call reports the same byte again.
    if (length == 0) return Pull::Invalid;
    if (pattern == grammar::kWhitespacePattern) {
      pos_ += length;
      continue;
    }
    token.start = pos_;
    token.pattern = static_cast<std::uint16_t>(pattern);
    // A view into the lexer's input, valid only as long as that text lives.
    token.text = rest.substr(0, length);
    pos_ += length;
    token.end = pos_;
    return Pull::Token;
  }
}

}  // namespace quorvane::parser
