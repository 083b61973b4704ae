/*
 * Tests the text pass that writes "*" where a formula only implies a product, and then how the
 * parser uses it. The first tests compare text with text: fixed input and output pairs, then a
 * comparison with reference_prepass on sample and random input. The later tests go through
 * Parser::parse, where the inserted stars show up as products in the tree and as shifted offsets
 * in error messages. They also cover the fallback to the text as written when only that version
 * parses.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "parse_helpers.hpp"
#include "parser/implicit_multiplication.hpp"
#include "prepass_reference.hpp"

using namespace quorvane;

namespace {

// A word is looked up whole: sin(x) is left alone, but sinx is no known name and falls apart into
// s*i*n*x. Splitting stops at four letters, so abcd is split and abcde is not. A space does not
// always block a star: "2 x" is unchanged, yet "2 xy" becomes "2* x*y". Malformed bytes and an
// unclosed \[Alpha pass through as they are.
TEST(ImplicitMultiplication, InsertsBetweenAdjacentOperands) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2x", "2*x"},           {"2.5x", "2.5*x"},         {"2pi", "2*pi"},         {"2i", "2*i"},
      {"x^2y", "x^2*y"},       {"3x!", "3*x!"},           {"xy", "x*y"},           {"abc", "a*b*c"},
      {"abcd(x)", "a*b*c*d*(x)"}, {"abcde", "abcde"},     {"sinx", "s*i*n*x"},     {"sin(x)", "sin(x)"},
      {"Gamma(x)", "Gamma(x)"}, {"2sin(x)", "2*sin(x)"},  {"f(x)", "f*(x)"},       {"2(x+1)", "2*(x+1)"},
      {"gamma(x)", "gamma*(x)"}, {"log10(x)", "log10*(x)"}, {"(a)(b)", "(a)(b)"},  {"(a)(b)c", "(a)*(b)*c"},
      {"2 x", "2 x"},          {"x y", "x y"},            {"2 xy", "2* x*y"},      {"2 sin x", "2* sin x"},
      {"x_1", "x_1"},          {"e2", "e2"},              {"xy_1", "x*y_1"},       {"x2y", "x2*y"},
      {"C_1x", "C_1x"},        {"J_0(x)", "J_0(x)"},      {"2J_0(x)", "2*J_0(x)"}, {"T_2(x)", "T_2*(x)"},
      {"J_{0}(x)", "J_{0}(x)"}, {"\\alpha x", "\\alpha* x"}, {"\\alpha(x)", "\\alpha*(x)"},
      {"\\zeta(s)", "\\zeta(s)"}, {"\\pi(x)", "\\pi(x)"},  {"\\sin(x)", "\\sin(x)"}, {"\\pi x", "\\pi* x"},
      {"x\\alpha", "x*\\alpha"}, {"2\\[Alpha]x", "2*\\[Alpha]*x"}, {"Sin[x]", "Sin[x]"}, {"2Sin[x]", "2*Sin[x]"},
      {"\\Gamma(x)", "\\Gamma*(x)"}, {"2\\left(x\\right)", "2*\\left*(x*\\right)"}, {"\\frac{1}{2}x", "\\frac{1}{2}x"},
      {"", ""},                {"x", "x"},                {"2αβ", "2αβ"},          {"e^x", "e^x"},
      {"2x\xff y", "2*x\xff y"}, {"\\[Alpha", "\\[Alpha"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ImplicitMultiplicationProcessor::insert_implicit_multiplication(in), out) << in;
}

// The byte-level pre-pass gives exactly the text of the plain
// character-by-character reading, on the sample formulas and on random
// texts of words, commands, Unicode letters and digits, spaces and
// malformed bytes.
TEST(ImplicitMultiplication, MatchesTheCharacterModel) {
  // The namespace is spelled out because, after using namespace quorvane, a bare testing could
  // mean either GoogleTest's namespace or quorvane's; that is also why PrintToString is called
  // with leading colons.
  const std::vector<std::string> formulas = quorvane::testing::sample_formulas();
  for (const std::string& f : formulas)
    ASSERT_EQ(ImplicitMultiplicationProcessor::insert_implicit_multiplication(f), quorvane::testing::reference_prepass(f)) << f;
  // Joining pieces makes new cases at the seams: "sin" then "x" gives the splittable sinx, and
  // "\[Alpha" then "]" completes a command. No piece starts with a UTF-8 continuation byte, so a
  // cut-off sequence such as "\xe2\x80" stays malformed whatever follows it.
  const std::vector<std::string> pieces = {
      "x", "y", "ab", "xyz", "sinx", "sin", "cos", "exp", "pi", "e", "i", "gamma", "log10", "abcde", "Sin", "BesselJ",
      "J", "T", "H", "Y", "_", "_0", "_n2", "_{0}", "0", "12", "2.5", "3.", ".", "(", ")", "[", "]", "{", "}", "*", "+",
      "-", "/", "^", "!", "|", ",", ";", "=", "<", "\\", "\\alpha", "\\pi", "\\zeta", "\\sin", "\\frac", "\\left",
      "\\right", "\\cdot", "\\[Alpha]", "\\[Pi]", "\\[Alpha", "\\[", " ", "  ", "\t", "\n", "\xc2\xa0", "\xe2\x80\x89",
      "\xe3\x80\x80", "α", "β", "²", "Ⅻ", "ñ", "∇", "\xff", "\xc2", "\xe2\x80", "\xe2(", "\xf0\x9f\x98\x80"};
  // With a fixed seed mt19937 gives the same numbers on every platform, so a failing text comes
  // back on the next run. Adding, removing or reordering pieces changes all the texts that follow.
  std::mt19937 rng(2718);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    // The count, 1 to 10, is drawn once before the loop, so the text is never empty here.
    for (std::size_t k = 0, count = 1 + rng() % 10; k < count; ++k) text += pieces[rng() % pieces.size()];
    ASSERT_EQ(ImplicitMultiplicationProcessor::insert_implicit_multiplication(text), quorvane::testing::reference_prepass(text))
        << ::testing::PrintToString(text);
  }
  for (int n = 0; n < 5000; ++n) {
    // Lengths run from 0 to 15, which brings in the empty text, and each byte may take any value,
    // zero included.
    std::string text(rng() % 16, '\0');
    for (char& c : text) c = static_cast<char>(rng() % 256);
    // PrintToString escapes unprintable bytes, so a failing text can be copied from the log.
    ASSERT_EQ(ImplicitMultiplicationProcessor::insert_implicit_multiplication(text), quorvane::testing::reference_prepass(text))
        << ::testing::PrintToString(text);
  }
}

// Only unknown words of two to four lower-case letters split here: "x" has nothing to split,
// "abcde" is too long, "sin" is a known name, and a digit or a capital rules out "x2" and "Xy".
TEST(ImplicitMultiplication, SplitsShortUnknownLowerCaseWords) {
  EXPECT_TRUE(ImplicitMultiplicationProcessor::should_split_identifier("xy"));
  EXPECT_TRUE(ImplicitMultiplicationProcessor::should_split_identifier("sinx"));
  EXPECT_FALSE(ImplicitMultiplicationProcessor::should_split_identifier("x"));
  EXPECT_FALSE(ImplicitMultiplicationProcessor::should_split_identifier("abcde"));
  EXPECT_FALSE(ImplicitMultiplicationProcessor::should_split_identifier("sin"));
  EXPECT_FALSE(ImplicitMultiplicationProcessor::should_split_identifier("x2"));
  EXPECT_FALSE(ImplicitMultiplicationProcessor::should_split_identifier("Xy"));
}

}  // namespace

#include "parse_helpers.hpp"
#include "parser/parser.hpp"

namespace {

using namespace quorvane::testing;

TEST(ImplicitMultiplication, FeedsTheGrammar) {
  const Parser parser;
  const std::vector<std::pair<std::string, Expression>> cases = {
      {"2x", Expression::mul({num(2), sym("x")})},
      {"2(x+1)", Expression::mul({num(2), Expression::add({sym("x"), num(1)})})},
      {"J_0(x)", call("bessel_j_indexed", {sym("0"), sym("x")})},
      {"2sin(x)", Expression::mul({num(2), call("sin", {sym("x")})})},
      {"\\zeta(2)", call("riemann_zeta", {num(2)})},
      {"∇^{02} f", call("laplacian", {sym("f")})},
  };
  for (const auto& [text, expected] : cases) {
    const auto r = parser.parse(text);
    // This must stop the test before value() is used on a failed parse. The streamed error() is
    // evaluated only when the assertion fails.
    ASSERT_TRUE(r.ok()) << text << ": " << r.error().fmt_debug();
    EXPECT_EQ(r.value(), expected) << text;
  }
  // The pre-pass leaves a fraction followed by a letter alone, so the
  // grammar rejects the letter.
  const auto fraction = parser.parse("\\frac{1}{2}x");
  ASSERT_FALSE(fraction.ok());
  // Token number 2 is an identifier, and 12 is the offset just past it: \frac{1}{2} fills bytes 0
  // to 10, so x sits at 11.
  EXPECT_NE(fraction.error().text().find("Token(2, \"x\"), 12)"), std::string::npos) << fraction.error().text();
}

// A text that the pre-pass breaks but the grammar reads as written keeps
// that reading; when both fail, the pre-passed text's error stands.
TEST(ImplicitMultiplication, TextsTheGrammarReadsAsWrittenKeepTheirReading) {
  const Parser parser;
  const Expression x_plus_1 = Expression::add({sym("x"), num(1)});
  // In the first row the pre-pass would put a star between \left and its parenthesis, which the
  // grammar cannot read, so the expected tree comes from the text as written. The second row needs
  // the star and shows that the fallback does not replace a good pre-passed reading.
  const std::vector<std::pair<std::string, Expression>> cases = {
      {"\\left(x+1\\right)^2", Expression::pow(x_plus_1, num(2))},
      {"2x", Expression::mul({num(2), sym("x")})},
  };
  for (const auto& [text, expected] : cases) {
    const auto r = parser.parse(text);
    ASSERT_TRUE(r.ok()) << text << ": " << r.error().fmt_debug();
    EXPECT_EQ(r.value().fmt_debug(), expected.fmt_debug()) << text;
  }
  const auto both_fail = parser.parse("2x)");
  ASSERT_FALSE(both_fail.ok());
  // The offsets count in the pre-passed text "2*x)", where the parenthesis spans 3 to 4; in "2x)"
  // it would span 2 to 3. Token number 7 is the closing parenthesis.
  EXPECT_NE(both_fail.error().text().find("(3, Token(7, \")\"), 4)"), std::string::npos) << both_fail.error().text();
}

}  // namespace
