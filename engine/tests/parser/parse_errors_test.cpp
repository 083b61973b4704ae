/*
 * Fixes the texts and positions of parse errors at two levels. The DriverErrors tests call the
 * grammar directly through parse_failure() and compare the driver's debug text, including the list
 * of tokens it would have accepted. The ParserEntry tests go through Parser, which wraps that text
 * in a ParseError and can first insert multiplication signs, so its offsets may differ from those
 * of the text passed in. Changes to the grammar's tokens or rules can alter the numbers and lists
 * expected here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse_helpers.hpp"
#include "parser/parser.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// The names of an expected list in a debug text.
std::vector<std::string> expected_names(const std::string& debug) {
  std::vector<std::string> names;
  // Starting at the list skips quotes that come earlier, such as those around the token's own
  // text. A debug text with no list, like that of InvalidToken, gives no names.
  std::size_t at = debug.find("expected: [");
  if (at == std::string::npos) return names;
  // Each round begins at an opening quote. An empty list has no quote after it, so the loop ends
  // at once.
  for (at = debug.find('"', at); at != std::string::npos && at < debug.rfind(']'); at = debug.find('"', at)) {
    const std::size_t end = debug.find('"', at + 1);
    names.push_back(debug.substr(at + 1, end - at - 1));
    // Stepping past the closing quote makes the next search find the opening quote of the next
    // name: ["RPAREN", "COMMA"] gives RPAREN, then COMMA. This relies on names that hold no quotes
    // themselves.
    at = end + 1;
  }
  return names;
}

// A rejected token is shown between its start and end offsets, so the < at 6 in a < b < c appears
// with 6 and 7. The first problem from the left wins: x ) $ reports the parenthesis and never the
// invalid $ behind it.
TEST(DriverErrors, ExactTexts) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"(2", "UnrecognizedEof { location: 2, expected: [\"RPAREN\", \"COMMA\"] }"},
      {"2)", "UnrecognizedToken { token: (1, Token(7, \")\"), 2), expected: [] }"},
      {"2 + $", "InvalidToken { location: 4 }"},
      {"x ) $", "UnrecognizedToken { token: (2, Token(7, \")\"), 3), expected: [] }"},
      {"a < b < c",
       "UnrecognizedToken { token: (6, Token(16, \"<\"), 7), expected: [\"ARROW\", \"LATEX_LEFTARROW\", "
       "\"LATEX_LEFTRIGHTARROW\", \"LATEX_RIGHTARROW\", \"LATEX_TO\", \"UNICODE_LEFT_ARROW\", \"UNICODE_IMPLIES\", "
       "\"UNICODE_LEFTRIGHTARROW\", \"UNICODE_MAPS_TO\"] }"},
      {"A.det", "UnrecognizedEof { location: 5, expected: [\"LPAREN\"] }"},
  };
  for (const auto& [text, debug] : cases) EXPECT_EQ(parse_failure(text), debug) << text;
}

TEST(DriverErrors, ExpectedListsFollowTheReducedStack) {
  // Nothing yet, only blanks, or an operator waiting for its operand: every
  // token that can begin an operand.
  for (const char* text : {"", "   ", "2 + "}) {
    const std::string debug = parse_failure(text);
    const auto names = expected_names(debug);
    // Fatal on purpose, since the next check reads the first five names and needs them to exist.
    ASSERT_EQ(names.size(), 237u) << text;
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"INTEGER", "FLOAT", "IDENTIFIER", "LPAREN", "MINUS"}));
  }
  // An early end is located at the end of the last token, not of the text: blanks alone give 0,
  // and "2 + " gives 3 although it has 4 bytes.
  EXPECT_NE(parse_failure("   ").find("location: 0,"), std::string::npos);
  EXPECT_NE(parse_failure("2 + ").find("location: 3,"), std::string::npos);

  // Operand followed by an operand: everything that may follow an atom.
  const std::string debug = parse_failure("2x");
  // rfind with position 0 matches only at the start, so this compares a prefix.
  EXPECT_EQ(debug.rfind("UnrecognizedToken { token: (1, Token(2, \"x\"), 2), expected: [\"FACTORIAL\", \"NOT_EQUALS\", \"MULTIPLY\",", 0), 0u);
  EXPECT_EQ(expected_names(debug).size(), 84u);
}

TEST(DriverErrors, RejectedSentencesFailAtTheOffendingToken) {
  // text, byte offset of the token the driver rejects
  const std::vector<std::pair<std::string, int>> cases = {
      {"a = b = c", 6}, {"x!!!", 3},  {"x²³", 3},  {"x²^3", 3},     {"+x", 0},          {"x y", 2},
      {"2 ; 3", 2},     {"a< =b", 3}, {"±x", 0},   {"x = ±1", 4},   {"\\sin x", 5},     {"\\ln 2", 4},
      {"√x", 3},        {"\\Gamma", 6}, {"D + 1", 2}, {"Abs(x)", 3}, {"\\sqrt{}", 6},    {"{}", 1},
      {"{a, b,}", 6},   {",,", 0},    {"[x]", 2},  {"(x, y, z)", 5}, {"⟨a, b⟩", 4},     {"\\left( x \\right]", 15},
      {"\\int x^2 d x", 6}, {"\\int_0^1 x d x", 5}, {"\\int x dx", 7}, {"f_{2}(x)", 2}, {"J_{n}(x)", 2},
      {"∇∇ f", 3},      {"∇ -x", 4},  {"\\mathbf{2}", 8}, {"Α", 0},  {"\\sin^2(x)", 5}, {"\\sec{x}", 4},
      {"\\lim_{x \\to 0} f", 8}, {"ζ(2)", 2},
  };
  for (const auto& [text, offset] : cases) {
    const std::string debug = parse_failure(text);
    const std::string prefix = "UnrecognizedToken { token: (" + std::to_string(offset) + ", ";
    // Some texts are rejected because they stop too soon, such as \Gamma, whose offset 6 is its
    // own length; the driver then reports an end of input instead of a token.
    const bool at_end = debug.rfind("UnrecognizedEof { location: " + std::to_string(offset), 0) == 0;
    EXPECT_TRUE(debug.rfind(prefix, 0) == 0 || at_end) << text << " gave " << debug;
  }
}

// The display text shows the message as it is, while the debug text quotes it and escapes quotes
// and backslashes but leaves ü alone. Equality needs the same kind as well as the same message.
TEST(ParseErrors, DisplayAndDebugTexts) {
  const ParseError syntax = ParseError::syntax_error("say \"\\x\"");
  EXPECT_EQ(syntax.display_text(), "Syntax error: say \"\\x\"");
  EXPECT_EQ(syntax.fmt_debug(), "SyntaxError(\"say \\\"\\\\x\\\"\")");
  EXPECT_EQ(ParseError::empty_input().display_text(), "Empty input");
  EXPECT_EQ(ParseError::empty_input().fmt_debug(), "EmptyInput");
  EXPECT_EQ(ParseError::unbalanced_parentheses().fmt_debug(), "UnbalancedParentheses");
  EXPECT_EQ(ParseError::unknown_function("f").display_text(), "Unknown function: f");
  EXPECT_EQ(ParseError::invalid_number("1.2.3").fmt_debug(), "InvalidNumber(\"1.2.3\")");
  EXPECT_EQ(ParseError::unsupported_operation("x").display_text(), "Unsupported operation: x");
  EXPECT_EQ(ParseError::invalid_syntax("ü").fmt_debug(), "InvalidSyntax(\"ü\")");
  EXPECT_TRUE(ParseError::invalid_syntax("a") == ParseError::invalid_syntax("a"));
  EXPECT_FALSE(ParseError::invalid_syntax("a") == ParseError::syntax_error("a"));
}

TEST(ParserEntry, EveryFailureIsASyntaxErrorWithTheDriversText) {
  const auto r = Parser{}.parse("");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind(), ParseError::Kind::SyntaxError);
  EXPECT_EQ(r.error().display_text().rfind("Syntax error: LALR parse error: UnrecognizedEof { location: 0, ", 0), 0u);

  // A LaTeX token: backslashes doubled in the display text, quadrupled in
  // the debug text.
  const auto latex = Parser{}.parse("\\frac{1}{2}\\frac");
  ASSERT_FALSE(latex.ok());
  EXPECT_NE(latex.error().display_text().find("Token(161, \"\\\\frac\")"), std::string::npos);
  // The driver's text already escapes the backslash once, and the debug form of ParseError escapes
  // that text again.
  EXPECT_NE(latex.error().fmt_debug().find("Token(161, \\\"\\\\\\\\frac\\\")"), std::string::npos);
}

TEST(ParserEntry, ExplicitOperatorsOnlyPrintsTheNoticeAndRejectsJuxtaposition) {
  ::testing::internal::CaptureStdout();
  const auto r = Parser{false}.parse("2x");
  // Reading the output also ends the capture, so it comes before the fatal checks, which could
  // otherwise return with stdout still redirected.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Parsing with explicit operators only: 2x\n");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().text().find("UnrecognizedToken { token: (1, Token(2, \"x\"), 2)"), std::string::npos);

  const auto on = Parser{true}.parse("2x");
  ASSERT_TRUE(on.ok());
  EXPECT_EQ(on.value(), Expression::mul({num(2), sym("x")}));
  // Offsets count the inserted "*".
  const auto shifted = Parser{true}.parse("2x)");
  ASSERT_FALSE(shifted.ok());
  EXPECT_NE(shifted.error().text().find("Token(7, \")\"), 4)"), std::string::npos);
}

}  // namespace
