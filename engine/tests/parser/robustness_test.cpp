#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/long_integer_digits.hpp"
#include "parse_helpers.hpp"
#include "parser/grammar_tables.hpp"
#include "parser/parser.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// A failure must be one of the driver's input errors or one of the
// documented bounds; anything else (a type mismatch of the actions) is a
// fault of the tables or actions.
void expect_sound(std::string_view text) {
  const auto r = ExpressionParser().parse(text);
  if (r.ok() || r.error().kind() != DriverError::Kind::User) return;
  const std::string& e = r.error().error();
  EXPECT_TRUE(e.rfind("nesting deeper than", 0) == 0 || e.rfind("expression deeper than", 0) == 0)
      << e << " for " << ::testing::PrintToString(std::string(text));
}

TEST(Robustness, RandomBytesNeverCrash) {
  std::mt19937 rng(12345);
  const std::string alphabet = "0123456789xyz+-*/^()[]{}|,.!=<>_\\ \t\n";
  for (int i = 0; i < 3000; ++i) {
    std::string text(rng() % 40, '\0');
    const bool ascii = i % 2 == 0;
    for (char& c : text) c = ascii ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng() % 256);
    expect_sound(text);
    (void)Parser{}.parse(text);
  }
}

TEST(Robustness, RandomTokenSequencesNeverCrash) {
  std::mt19937 rng(777);
  std::vector<std::string> words = {"x", "y2", "J_0", "f", "12", "3.5", "99999999999999999999999"};
  for (int t = grammar::kScannedTokenCount; t < grammar::kTokenCount; ++t) words.push_back(grammar::kTokenLiterals[t]);
  // Bias toward the tokens that open and close forms, so that deeper
  // structures come up.
  for (const char* w : {"(", ")", "{", "}", "[", "]", ",", "x", "1", "^", "-", "\\frac", "\\int", "d", "_", "∇"}) {
    for (int k = 0; k < 20; ++k) words.push_back(w);
  }
  for (int i = 0; i < 4000; ++i) {
    std::string text;
    const int n = 1 + static_cast<int>(rng() % 24);
    for (int k = 0; k < n; ++k) {
      text += words[rng() % words.size()];
      if (rng() % 3 == 0) text += ' ';
    }
    expect_sound(text);
    (void)Parser{}.parse(text);
  }
}

// Every token in the shapes of the grammar's forms: each rule's action gets
// the kinds of values it reads.
TEST(Robustness, EveryTokenInEveryFormShape) {
  const std::vector<std::string> shapes = {"#",         "#[x, y]",   "#(x)",     "#{x}",           "#{x}{y}",
                                           "x # y",     "# x",       "#^{-1}(x)", "#_{1}^{2} x d x", "#_{1}^{2} x",
                                           "#_{x} y",   "#{A}{q}",   "#^2 x",     "#^{2} x",        "#{A}(x)",
                                           "# \\cdot x", "# × x",   "#_ n(x)",   "x.#(y)",         "(x #)",
                                           "#· x",      "#⋅ x",      "# n(x)",    "# x d x",        "# _{1}^{2}(x)",
                                           "# _{1}(x)", "# _n(x)"};
  int parsed_count = 0;
  for (int t = 0; t < grammar::kTokenCount; ++t) {
    const std::string token = t < grammar::kScannedTokenCount ? std::string(t == 2 ? "f" : "7") : grammar::kTokenLiterals[t];
    for (const std::string& shape : shapes) {
      std::string text;
      for (const char c : shape) {
        if (c == '#') {
          text += token;
        } else {
          text += c;
        }
      }
      expect_sound(text);
      parsed_count += ExpressionParser().parse(text).ok();
    }
  }
  EXPECT_GT(parsed_count, 500);
}

// Each form nested kMaxParseNesting levels deep parses, one level more is
// refused: brackets, signs, calls and exponents count one level each.
TEST(Robustness, NestingIsBoundedAtOneThousandLevels) {
  struct Form {
    std::string open, inner, close;
    std::size_t levels;  // opened by each `open`
  };
  // "a+(" leaves the "+" awaiting its right operand and opens a bracket.
  const std::vector<Form> forms = {
      {"(", "x", ")", 1},    {"-", "x", "", 1},         {"sin(", "x", ")", 1},         {"Sin[", "x", "]", 1},
      {"x^", "x", "", 1},    {"\\sqrt{", "x", "}", 1}, {"|", "x", "|", 1},            {"{", "x", "}", 1},
      {"-(", "x", ")", 2},   {"a+(", "a", ")", 2},      {"\\frac{1}{", "x", "}", 1}, {"a*b^(", "x", ")", 3},
  };
  const std::string refused = "User { error: \"nesting deeper than 1000 levels\" }";
  for (const Form& f : forms) {
    const auto nest = [&](std::size_t count) {
      std::string text;
      for (std::size_t i = 0; i < count; ++i) text += f.open;
      text += f.inner;
      for (std::size_t i = 0; i < count; ++i) text += f.close;
      return text;
    };
    const std::size_t deepest = kMaxParseNesting / f.levels;
    EXPECT_EQ(parse_failure(nest(deepest)), "parsed") << f.open;
    EXPECT_EQ(parse_failure(nest(deepest + 1)), refused) << f.open;
  }

  Expression calls = sym("x");
  for (std::size_t i = 0; i < kMaxParseNesting; ++i) calls = call("sin", {calls});
  std::string text;
  for (std::size_t i = 0; i < kMaxParseNesting; ++i) text += "sin(";
  EXPECT_EQ(parsed(text + "x" + std::string(kMaxParseNesting, ')')), calls);

  EXPECT_EQ(parse_failure(std::string(1 << 20, '(')), refused);
  const auto r = Parser{}.parse(std::string(kMaxParseNesting + 1, '-') + "x");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().display_text(), "Syntax error: LALR parse error: " + refused);
}

// Left-grouped chains keep the stack short but can build deep trees: the
// tree of a chain of arrows is one level deeper for each arrow (a leaf
// stands at depth 0).
TEST(Robustness, ParsedTreesAreAtMostTenThousandLevelsDeep) {
  const auto arrows = [](std::size_t n) {
    std::string text = "a";
    for (std::size_t i = 0; i < n; ++i) text += "->a";
    return text;
  };
  EXPECT_EQ(parse_failure(arrows(kMaxExpressionDepth)), "parsed");
  EXPECT_EQ(parse_failure(arrows(kMaxExpressionDepth + 1)), "User { error: \"expression deeper than 10000 levels\" }");
}

// A long number that every operand of a chain leaves as it is costs
// nothing per step; one that each operand changes is made anew at every
// step, and the words made are bounded, as are the digits of literals.
TEST(Robustness, LongNumbersAreBounded) {
  const std::string digits(1000000, '1');
  const mpz_class n(digits, 10);
  std::string text = digits;
  for (int i = 0; i < 3000; ++i) text += "+x";
  EXPECT_EQ(parsed(text), Expression::add(Expression::big_integer(n), Expression::mul(num(3000), sym("x"))));
  // Within the bits of an exact total the ones add up; beyond them the
  // number stays a term of its own.
  text = digits;
  for (int i = 0; i < 3000; ++i) text += "+1";
  EXPECT_EQ(parsed(text), Expression::add(Expression::big_integer(n), num(3000)));
  const std::string shorter(200000, '1');
  text = shorter;
  for (int i = 0; i < 3000; ++i) text += "+1";
  EXPECT_EQ(parsed(text), Expression::big_integer(mpz_class(shorter, 10) + 3000));

  text = std::string(300000, '1');
  for (int i = 0; i < 30000; ++i) text += "+1";
  EXPECT_EQ(parse_failure(text), "User { error: \"the numbers built take more than 300000000 words of 64 bits\" }");

  EXPECT_TRUE(parsed(std::string(kMaxLongIntegerDigits, '9')).is_big_integer());
  const std::string half(kMaxLongIntegerDigits / 2 + 1, '9');
  for (const std::string& over : {std::string(kMaxLongIntegerDigits + 1, '9'), half + "+" + half}) {
    EXPECT_EQ(parse_failure(over), "User { error: \"integers beyond 64 bits of more than 10000000 digits in all\" }");
  }
}

TEST(Robustness, ArithmeticOperatorsAreBounded) {
  std::string text = "x";
  for (int i = 0; i < 1000000; ++i) text += i % 2 ? "+x" : "*y";
  EXPECT_EQ(parse_failure(text), "parsed");
  EXPECT_EQ(parse_failure(text + "-y"),
            "User { error: \"more than 1000000 sums, differences, products and quotients\" }");
}

TEST(Robustness, ParsesConcurrently) {
  const std::vector<std::string> texts = {"2x + 3y^2", "\\frac{a}{b} + \\sin(x)", "Plus[Times[2, x], 1]", "∇ f + α",
                                          "J_0(x) * \\sqrt{y}", "(2"};
  std::vector<std::string> expected;
  for (const std::string& t : texts) {
    const auto r = Parser{}.parse(t);
    expected.push_back(r.ok() ? r.value().fmt_debug() : r.error().fmt_debug());
  }
  std::vector<std::thread> threads;
  std::vector<int> mismatches(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 200; ++round) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
          const auto r = Parser{}.parse(texts[i]);
          if ((r.ok() ? r.value().fmt_debug() : r.error().fmt_debug()) != expected[i]) ++mismatches[t];
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int m : mismatches) EXPECT_EQ(m, 0);
}

}  // namespace
