/*
 * Pins the exact text an expression takes in several output languages, the tree shapes that count
 * as a negation or a division, and the JSON written for a range of payloads. JSON is reached by
 * two routes: format_as returns the pretty layout inside a result, while write_expression_json
 * fills a string the caller owns and reports failure through its return value. Expected strings
 * are whole outputs, so key order, spacing and escapes are part of what is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.hpp"
#include "formatter/format_dispatch.hpp"
#include "formatter/json/expression_json.hpp"
#include "formatter/smart_display_formatter.hpp"
#include "core/matrix.hpp"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Takes value() without a check, so it suits input that is expected to format; DeepTrees calls
// format_as itself because it needs the error.
std::string json(const Expression& e) { return format_as(e, MathLanguage::Json).value(); }

TEST(FormatDispatch, EachLanguage) {
  const Expression x2 = raw_pow(sym("x"), num(2));
  EXPECT_EQ(format(x2).value(), "x^2");
  EXPECT_EQ(format_as(x2, MathLanguage::LaTeX).value(), "x^2");
  EXPECT_EQ(format_as(x2, MathLanguage::Markdown).value(), "$$x^2$$");
  EXPECT_EQ(format_as(x2, MathLanguage::Wolfram).value(), "Power[x, 2]");
  EXPECT_EQ(format_as(quotient(sym("a"), sym("b")), MathLanguage::Simple).value(), "a / b");
  EXPECT_EQ(format_as(quotient(sym("a"), sym("b")), MathLanguage::Human).value(), "a / b");
  EXPECT_EQ(json(x2),
            "{\n  \"Pow\": [\n    {\n      \"Symbol\": {\n        \"name\": \"x\",\n        \"symbol_type\": "
            "\"Scalar\"\n      }\n    },\n    {\n      \"Number\": {\n        \"Integer\": 2\n      }\n    }\n  ]\n}");
  // Two enumerators share one name, so the name alone cannot tell which of them was used.
  EXPECT_EQ(as_str(MathLanguage::Simple), "human");
  EXPECT_EQ(as_str(MathLanguage::Human), "human");
}

TEST(FormatDispatch, ShapeQueries) {
  const Expression y = sym("y");
  // A negation is exactly two factors with -1 first. From -1 · y the query yields y; a factor of
  // -2, a third factor or the order y · -1 each make it yield nothing.
  EXPECT_EQ(SmartDisplayFormatter::extract_negated_expression(negated(y)), y);
  EXPECT_FALSE(SmartDisplayFormatter::extract_negated_expression(raw_mul({num(-2), y})));
  EXPECT_FALSE(SmartDisplayFormatter::extract_negated_expression(raw_mul({num(-1), y, sym("z")})));
  EXPECT_FALSE(SmartDisplayFormatter::extract_negated_expression(raw_mul({y, num(-1)})));
  EXPECT_TRUE(SmartDisplayFormatter::is_negated_expression(raw_mul({Expression::rational(-1, 1), y})));
  EXPECT_TRUE(SmartDisplayFormatter::is_division_expression(quotient(sym("a"), sym("b"))));
  // Position matters here too: a · b^-1 is a division, b^-1 · a is not, and neither is a · b^-2,
  // since the exponent must be -1.
  EXPECT_FALSE(SmartDisplayFormatter::is_division_expression(raw_mul({raw_pow(sym("b"), num(-1)), sym("a")})));
  EXPECT_FALSE(SmartDisplayFormatter::is_division_expression(raw_mul({sym("a"), raw_pow(sym("b"), num(-2))})));
}

TEST(ExpressionJson, Payloads) {
  // The compact layout: the pretty one is checked above.
  const auto compact = [](const Expression& e) {
    std::string out;
    // The return value tests true on failure, so false means the text in out is complete.
    EXPECT_FALSE(write_expression_json(out, e, JsonLayout::Compact));
    return out;
  };
  // A piece holds its value first and its condition second, but the JSON row below lists the
  // condition c before the value v.
  PiecewiseData pw{{{sym("v"), sym("c")}}, std::nullopt};
  // Big integers are a sign and base 2^32 digits, lowest first: 2^64 is [1,[0,0,1]], and 2^63 is
  // [1,[0,2147483648]] because 2147483648 · 2^32 = 2^63. Zero has sign 0 and no digits. A rational
  // is two such pairs, numerator then denominator. The float 2.0 keeps its ".0", which sets it
  // apart from an integer.
  const std::vector<std::pair<Expression, const char*>> cases = {
      {Expression::floating(NAN), R"({"Number":{"Float":null}})"},
      {Expression::floating(-INFINITY), R"({"Number":{"Float":null}})"},
      {Expression::floating(2.0), R"({"Number":{"Float":2.0}})"},
      {num(INT64_MIN), R"({"Number":{"Integer":-9223372036854775808}})"},
      {Expression::big_integer(mpz_class(1) << 64), R"({"Number":{"BigInteger":[1,[0,0,1]]}})"},
      {Expression::big_integer(-(mpz_class(1) << 64)), R"({"Number":{"BigInteger":[-1,[0,0,1]]}})"},
      {Expression::number(Number::big_integer(mpz_class(1) << 63)), R"({"Number":{"BigInteger":[1,[0,2147483648]]}})"},
      {Expression::number(Number::big_integer(mpz_class(0))), R"({"Number":{"BigInteger":[0,[]]}})"},
      {Expression::rational(-1, 3), R"({"Number":{"Rational":[[-1,[1]],[1,[3]]]}})"},
      {Expression::pi(), R"({"Constant":"Pi"})"},
      {raw_add({}), R"({"Add":[]})"},
      {call("g", {}), R"({"Function":{"name":"g","args":[]}})"},
      {Expression::symbol(Symbol::matrix("A")), R"({"Symbol":{"name":"A","symbol_type":"Matrix"}})"},
      {Expression::symbol("q\"\\\n\x01"), R"({"Symbol":{"name":"q\"\\\n\u0001","symbol_type":"Scalar"}})"},
      {Expression::integral(sym("x"), Symbol("x")),
       R"({"Calculus":{"Integral":{"integrand":{"Symbol":{"name":"x","symbol_type":"Scalar"}},"variable":{"name":"x","symbol_type":"Scalar"},"bounds":null}}})"},
      {limit(num(1), "x", num(0), LimitDirection::Left),
       R"({"Calculus":{"Limit":{"expression":{"Number":{"Integer":1}},"variable":{"name":"x","symbol_type":"Scalar"},"point":{"Number":{"Integer":0}},"direction":"Left"}}})"},
      {Expression::piecewise(pw),
       R"({"Piecewise":{"pieces":[[{"Symbol":{"name":"c","symbol_type":"Scalar"}},{"Symbol":{"name":"v","symbol_type":"Scalar"}}]],"default":null}})"},
      {Expression::matrix(Matrix(IdentityMatrixData{3})), R"({"Matrix":{"Identity":{"size":3}}})"},
      {Expression::matrix(Matrix(ZeroMatrixData{2, 3})), R"({"Matrix":{"Zero":{"rows":2,"cols":3}}})"},
      {Expression::interval(num(0), num(1), true, false),
       R"({"Interval":{"start":{"Number":{"Integer":0}},"end":{"Number":{"Integer":1}},"start_inclusive":true,"end_inclusive":false}})"},
      {Expression::relation(num(0), num(1), RelationType::Less),
       R"({"Relation":{"left":{"Number":{"Integer":0}},"right":{"Number":{"Integer":1}},"relation_type":"Less"}})"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(compact(input), expected) << input.fmt_debug();
}

TEST(ExpressionJson, DerivativeLayoutAndEmptyArrays) {
  EXPECT_EQ(json(Expression::derivative(sym("x"), Symbol("x"), 1)),
            "{\n  \"Calculus\": {\n    \"Derivative\": {\n      \"expression\": {\n        \"Symbol\": {\n"
            "          \"name\": \"x\",\n          \"symbol_type\": \"Scalar\"\n        }\n      },\n"
            "      \"variable\": {\n        \"name\": \"x\",\n        \"symbol_type\": \"Scalar\"\n      },\n"
            "      \"order\": 1\n    }\n  }\n}");
  // An empty array stays "[]" on one line even in the pretty layout.
  EXPECT_EQ(json(call("g", {})), "{\n  \"Function\": {\n    \"name\": \"g\",\n    \"args\": []\n  }\n}");
}

TEST(ExpressionJson, DeepTrees) {
  Expression e = sym("x");
  for (int i = 0; i < 1000; ++i) e = call("f", {e});
  EXPECT_TRUE(format_as(e, MathLanguage::Json));
  // One more call makes 1001 around x, the first depth that is refused.
  e = call("f", {e});
  auto r = format_as(e, MathLanguage::Json);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), FormattingErrorKind::SerializationError);
}

}  // namespace
