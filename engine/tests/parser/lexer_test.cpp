/*
 * Pins down how the lexer cuts text into tokens, what it skips, and where it reports bad input.
 * Most checks go through lex, which pulls tokens until the end or the first invalid one and turns
 * the result into readable strings. The last test reads the raw pattern numbers instead, because
 * parser error messages contain them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/grammar_tables.hpp"
#include "parser/lexer.hpp"

using namespace quorvane;

namespace {

// "NAME:text" for every token, or "invalid@offset" at the first bad one.
std::vector<std::string> lex(std::string_view text) {
  std::vector<std::string> out;
  Lexer lexer(text);
  Token t;
  // Both End and Invalid leave the loop, so nothing after a bad token is ever read. The offset is
  // taken after that failed pull, when whitespace before the bad token is already skipped.
  for (;;) {
    const Lexer::Pull pull = lexer.next(t);
    if (pull == Lexer::Pull::End) return out;
    if (pull == Lexer::Pull::Invalid) {
      out.push_back("invalid@" + std::to_string(lexer.offset()));
      return out;
    }
    out.push_back(std::string(grammar::kTokenNames[grammar::token_of_pattern(t.pattern)]) + ":" + std::string(t.text));
  }
}

using Tokens = std::vector<std::string>;

// "pi" fits both the literal and the identifier pattern at equal length, so the literal wins; in
// "pie" the identifier is longer and wins. For the same reason J_0 is one identifier, but "J_{"
// yields the J_ token. A float needs digits on both sides of the dot, so "12." and ".5" split in
// two.
TEST(Lexer, LongestMatchAndLiteralsWinTies) {
  const std::vector<std::pair<std::string, Tokens>> cases = {
      {"pi", {"PI:pi"}},
      {"pie", {"IDENTIFIER:pie"}},
      {"p", {"IDENTIFIER:p"}},
      {"e i d E I D", {"E_CONST:e", "I_CONST:i", "DIFFERENTIAL:d", "WOLFRAM_E:E", "WOLFRAM_I:I", "WOLFRAM_D:D"}},
      {"euler_gamma golden_ratio undefined", {"EULER_GAMMA:euler_gamma", "GOLDEN_RATIO:golden_ratio", "UNDEFINED:undefined"}},
      {"ex id dx phi2", {"IDENTIFIER:ex", "IDENTIFIER:id", "IDENTIFIER:dx", "IDENTIFIER:phi2"}},
      {"sin Cos Cosh", {"IDENTIFIER:sin", "WOLFRAM_COS:Cos", "IDENTIFIER:Cosh"}},
      {"J_{", {"BESSEL_J_SUBSCRIPT:J_", "LBRACE:{"}},
      {"J_0 J_n", {"IDENTIFIER:J_0", "IDENTIFIER:J_n"}},
      {"\\sinh\\sinx", {"LATEX_SINH:\\sinh", "LATEX_SIN:\\sin", "IDENTIFIER:x"}},
      {"\\leftarrow\\left(", {"LATEX_LEFTARROW:\\leftarrow", "LATEX_LEFT:\\left", "LPAREN:("}},
      {"12.5", {"FLOAT:12.5"}},
      {"12.", {"INTEGER:12", "DOT:."}},
      {".5", {"DOT:.", "INTEGER:5"}},
      {"1.2.3", {"FLOAT:1.2", "DOT:.", "INTEGER:3"}},
      {"!= <= >= == ->", {"NOT_EQUALS:!=", "LESS_EQUAL:<=", "GREATER_EQUAL:>=", "DOUBLE_EQUALS:==", "ARROW:->"}},
      {"x!!", {"IDENTIFIER:x", "FACTORIAL:!", "FACTORIAL:!"}},
      {"2x", {"INTEGER:2", "IDENTIFIER:x"}},
      {"cases pmatrix", {"LATEX_CASES:cases", "LATEX_PMATRIX:pmatrix"}},
      {"\\[Alpha]²∇ⱼ", {"WOLFRAM_ALPHA:\\[Alpha]", "SUPER_TWO:²", "UNICODE_NABLA:∇", "SUB_J:ⱼ"}},
      {"\\\\\\{", {"LATEX_DOUBLE_BACKSLASH:\\\\", "LATEX_LBRACE:\\{"}},
  };
  for (const auto& [text, tokens] : cases) EXPECT_EQ(lex(text), tokens) << text;
}

TEST(Lexer, UnicodeWhitespaceSeparatesAndIsSkipped) {
  EXPECT_EQ(lex("a\u00A0b\u3000c\u2028d\u0085e\tf"),
            (Tokens{"IDENTIFIER:a", "IDENTIFIER:b", "IDENTIFIER:c", "DIFFERENTIAL:d", "E_CONST:e", "IDENTIFIER:f"}));
  // Text made only of whitespace ends at once, with no empty token.
  EXPECT_EQ(lex(" \u2000\u200A\u205F "), Tokens{});
  // U+200B (zero width space) is not White_Space.
  EXPECT_EQ(lex("a\u200Bb"), (Tokens{"IDENTIFIER:a", "invalid@1"}));
}

// Offsets count from zero in bytes: in "2 + $" the bad sign is at 4. The text with a zero byte is
// given its length, since otherwise the string would end after "a".
TEST(Lexer, InvalidTokenOffsetsAfterSkippedWhitespace) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2 + $", "invalid@4"}, {"#", "invalid@0"},   {"'", "invalid@0"},  {"`", "invalid@0"},
      {"\\foo", "invalid@0"}, {"\\", "invalid@0"},  {"é", "invalid@0"},  {"?", "invalid@0"},
      {"\xff", "invalid@0"},  {"x \xe2\x88", "invalid@2"}, {std::string("a\0b", 3), "invalid@1"},
  };
  for (const auto& [text, last] : cases) EXPECT_EQ(lex(text).back(), last) << text;
}

TEST(Lexer, PatternNumbersSkipTheWhitespacePattern) {
  Lexer lexer("2x)");
  Token t;
  std::vector<int> patterns;
  while (lexer.next(t) == Lexer::Pull::Token) patterns.push_back(t.pattern);
  // The loop also ends on invalid input, so the whole list is compared to prove that all three
  // tokens arrived.
  EXPECT_EQ(patterns, (std::vector<int>{0, 2, 7}));
}

}  // namespace
