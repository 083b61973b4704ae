/*
 * Parses short texts and compares each result with an expression built directly, covering numbers,
 * named constants, brackets, bars, fractions, sets, intervals and argument lists. Much of the work
 * lies in telling apart uses of the same bracket, where a comma or a backslash changes the
 * meaning. The cases share only a few symbols and do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "parse_helpers.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using test_support::a, test_support::b, test_support::x, test_support::y;

TEST(Atoms, NumberLiterals) {
  EXPECT_EQ(parsed("42"), num(42));
  EXPECT_EQ(parsed("007"), num(7));
  // The decimal point decides the type: 3.0 stays a float although its value is whole.
  EXPECT_TRUE(parsed("3.0").is_float());
  EXPECT_EQ(parsed("3.0"), Expression::floating(3.0));
  EXPECT_EQ(parsed("0.1"), Expression::floating(0.1));
  // This is 2^63 - 1, the largest value a signed 64-bit integer holds.
  EXPECT_EQ(parsed("9223372036854775807"), num(INT64_MAX));
  // Beyond 64 bits: the exact integer, every digit kept.
  EXPECT_EQ(parsed("9223372036854775808"), Expression::big_integer(mpz_class("9223372036854775808")));
  const Expression big = parsed("100000000000000000001");
  ASSERT_TRUE(big.is_big_integer());
  EXPECT_EQ(big.big_integer_value(), mpz_class("100000000000000000001"));
  // The value counts, not the number of digits: the leading zeros make the text longer than any
  // 64-bit number, yet the result is the small integer 42.
  EXPECT_EQ(parsed("000000000000000000000042"), num(42));
  // The 64-bit minimum is written as the negation of 2^63 and is an Integer.
  EXPECT_EQ(parsed("-9223372036854775808").fmt_debug(), num(INT64_MIN).fmt_debug());
  // One below the 64-bit minimum no longer fits, so the negated literal must stay a big integer.
  EXPECT_EQ(parsed("-9223372036854775809").fmt_debug(),
            Expression::big_integer(mpz_class("-9223372036854775809")).fmt_debug());
  // About 1e400 lies beyond the largest double, near 1.8e308, and becomes infinity rather than a
  // parse error.
  EXPECT_EQ(parsed(std::string(400, '9') + ".5"), Expression::floating(INFINITY));
  // The value 1e-401 is smaller than the least positive double and rounds to zero.
  EXPECT_EQ(parsed("0." + std::string(400, '0') + "1"), Expression::floating(0.0));
}

TEST(Atoms, ConstantsAndNumberSets) {
  const std::vector<std::pair<std::string, MathConstant>> constants = {
      {"pi", MathConstant::Pi},           {"π", MathConstant::Pi},           {"Pi", MathConstant::Pi},
      {"\\pi", MathConstant::Pi},         {"Π", MathConstant::Pi},           {"e", MathConstant::E},
      {"E", MathConstant::E},             {"ℯ", MathConstant::E},            {"i", MathConstant::I},
      {"I", MathConstant::I},             {"ⅈ", MathConstant::I},            {"infinity", MathConstant::Infinity},
      {"∞", MathConstant::Infinity},      {"Infinity", MathConstant::Infinity}, {"\\infty", MathConstant::Infinity},
      {"phi", MathConstant::GoldenRatio}, {"golden_ratio", MathConstant::GoldenRatio}, {"\\phi", MathConstant::GoldenRatio},
      {"\\varphi", MathConstant::GoldenRatio}, {"gamma", MathConstant::EulerGamma}, {"euler_gamma", MathConstant::EulerGamma},
      {"\\gamma", MathConstant::EulerGamma}, {"ℇ", MathConstant::EulerGamma}, {"undefined", MathConstant::Undefined},
  };
  for (const auto& [text, c] : constants) EXPECT_EQ(parsed(text), Expression::constant(c)) << text;
  for (const char* set : {"ℂ", "ℍ", "ℕ", "ℙ", "ℚ", "ℝ", "ℤ"}) EXPECT_EQ(parsed(set), sym(set)) << set;
  EXPECT_EQ(parsed("∅"), sym("∅"));
  EXPECT_EQ(parsed("\\emptyset"), sym("∅"));
  // The Greek letter gives an ordinary symbol called gamma, while the spelled-out word gamma in
  // the table above gives the constant. The letter φ and the word phi differ in the same way.
  EXPECT_EQ(parsed("γ"), sym("gamma"));
  EXPECT_EQ(parsed("φ"), sym("phi"));
}

TEST(Atoms, GroupsBarsAndFractions) {
  // Plain braces around a single item only group it; a comma inside turns them into a set.
  EXPECT_EQ(parsed("{x}"), x);
  EXPECT_EQ(parsed("{{x}}"), x);
  EXPECT_EQ(parsed("(x)"), x);
  EXPECT_EQ(parsed("\\left(x\\right)"), x);
  // Square brackets around one item group as well, since an interval needs two endpoints.
  EXPECT_EQ(parsed("\\left[x\\right]"), x);
  EXPECT_EQ(parsed("\\left{x\\right}"), x);
  EXPECT_EQ(parsed("|x|"), call("abs", {x}));
  EXPECT_EQ(parsed("\\left|x\\right|"), call("abs", {x}));
  EXPECT_EQ(parsed("||x||"), call("abs", {call("abs", {x})}));
  // The second bar has to close the first group instead of opening a nested one, so the sum stays
  // outside both absolute values.
  EXPECT_EQ(parsed("|x|+|y|"), Expression::add({call("abs", {x}), call("abs", {y})}));
  EXPECT_EQ(parsed("⟨x⟩"), call("inner_product", {x}));
  EXPECT_EQ(parsed("\\frac{a}{b}"), Expression::mul({a, Expression::pow(b, num(-1))}));
  EXPECT_EQ(parsed("\\frac{1}{2}"), Expression::div(num(1), num(2)));
}

TEST(Atoms, SetsKeepOrderAndRepetition) {
  // Escaped braces make a set even around a single element, unlike plain ones.
  EXPECT_EQ(parsed("\\{x\\}"), Expression::set({x}));
  EXPECT_EQ(parsed("\\{\\}"), Expression::set({}));
  EXPECT_EQ(parsed("{x, y}"), Expression::set({x, y}));
  EXPECT_EQ(parsed("{y, x, y}"), Expression::set({y, x, y}));
  EXPECT_EQ(parsed("{a, {b, x}}"), Expression::set({a, Expression::set({b, x})}));
  // A trailing comma is accepted and adds no element.
  EXPECT_EQ(parsed("\\{a, b,\\}"), Expression::set({a, b}));
  EXPECT_EQ(parsed("{1, 2, 3, 4}"), Expression::set({num(1), num(2), num(3), num(4)}));
}

TEST(Atoms, Intervals) {
  // The two flags tell whether the left and right ends are closed, so parentheses give false and
  // square brackets true.
  EXPECT_EQ(parsed("(0, 1)"), Expression::interval(num(0), num(1), false, false));
  EXPECT_EQ(parsed("[0, 1]"), Expression::interval(num(0), num(1), true, true));
  EXPECT_EQ(parsed("[0, 1)"), Expression::interval(num(0), num(1), true, false));
  EXPECT_EQ(parsed("(0, 1]"), Expression::interval(num(0), num(1), false, true));
  // Endpoints stay as written: a left end above the right one is neither swapped nor rejected.
  EXPECT_EQ(parsed("[5, 1]"), Expression::interval(num(5), num(1), true, true));
}

TEST(Atoms, ArgumentLists) {
  EXPECT_EQ(parsed("f()"), call("f", {}));
  EXPECT_EQ(parsed("f(a, b,)"), call("f", {a, b}));
  EXPECT_EQ(parsed("f(a, b, x, y)"), call("f", {a, b, x, y}));
  // An equals sign inside the list builds a relation that is passed as one argument.
  EXPECT_EQ(parsed("f(a = b)"), call("f", {Expression::relation(a, b, RelationType::Equal)}));
}

}  // namespace
