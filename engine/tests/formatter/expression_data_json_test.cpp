/*
 * Pins down the JSON form of expression records: how doubles are spelled, the compact and pretty
 * layouts, the input forms the reader accepts, and the exact text of its errors. Data goes from a
 * record through serialize to text, and from text through deserialize_expression_data back to a
 * record or an error string. The reader tables compare strings, since a record that was read is
 * written out again in compact form, which makes those cases depend on the writer as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "formatter/json/json_float.hpp"
#include "formatter/serialization/expression_data_reader.hpp"
#include "formatter/serialization/expression_data_writer.hpp"

using namespace quorvane;
namespace d = quorvane::expression_data;

namespace {

ExpressionData symbol(const char* name) { return d::Symbol{name}; }
// Takes an int64, so integers beyond that range enter these tests only as JSON text.
ExpressionData number(std::int64_t n) { return d::Number{n}; }

// serialize appends to the string it is given, so each call starts from an empty one.
std::string write(const ExpressionData& data, JsonLayout layout = JsonLayout::Compact) {
  std::string out;
  serialize(out, data, layout);
  return out;
}

// Folds both outcomes into one string: the error message, or "read: " followed by the record in
// compact form. The prefix keeps an unexpected success from passing as a message, and shows in the
// failure output what was read.
std::string read_error(std::string_view text) {
  auto r = deserialize_expression_data(text);
  return r ? "read: " + write(r.value()) : r.error();
}

// Integral values keep a trailing ".0" so that they stay recognisable as floats, and negative zero
// keeps its sign. Plain decimals are used at 1e-5 and at 1e15, exponents at 1e-6 and at 1e16. The
// digits are the fewest that read back to the same double, so 1.0 / 3 ends after sixteen threes.
TEST(JsonFloat, Rule) {
  const std::vector<std::pair<double, const char*>> cases = {
      {0.0, "0.0"},   {-0.0, "-0.0"},      {2.0, "2.0"},       {100.0, "100.0"},  {1e15, "1000000000000000.0"},
      {3.5, "3.5"},   {12.5, "12.5"},      {0.5, "0.5"},       {1e-5, "0.00001"}, {1e16, "1e16"},
      {3e20, "3e20"}, {1e-6, "1e-6"},      {1.5e-7, "1.5e-7"}, {-1.25, "-1.25"},  {1.0 / 3, "0.3333333333333333"},
      {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e308"},
  };
  for (const auto& [value, expected] : cases) {
    // append_json_float adds to the end of its argument, so a string shared between cases would
    // carry over earlier output.
    std::string out;
    append_json_float(out, value);
    EXPECT_EQ(out, expected);
  }
}

TEST(ExpressionDataJson, CompactLayout) {
  const std::vector<std::pair<ExpressionData, const char*>> cases = {
      {d::Pow{symbol("x"), number(2)},
       R"({"type":"Pow","base":{"type":"Symbol","name":"x"},"exponent":{"type":"Number","value":2}})"},
      {d::Function{"sin", {}}, R"({"type":"Function","name":"sin","args":[]})"},
      {d::Float{3.5}, R"({"type":"Float","value":3.5})"},
      {d::Float{NAN}, R"({"type":"Float","value":null})"},
      {d::Constant{MathConstant::Pi}, R"({"type":"Constant","constant":"Pi"})"},
      {d::Derivative{symbol("x"), "x", 4294967295u},
       R"({"type":"Derivative","expression":{"type":"Symbol","name":"x"},"variable":"x","order":4294967295})"},
      {d::Limit{symbol("x"), "x", ExpressionData(d::Constant{MathConstant::Infinity}), LimitDirection::Both},
       R"({"type":"Limit","expression":{"type":"Symbol","name":"x"},"variable":"x","approach":{"type":"Constant","constant":"Infinity"},"direction":"Both"})"},
      {d::MethodCall{symbol("A"), "det", {}},
       R"({"type":"MethodCall","object":{"type":"Symbol","name":"A"},"method_name":"det","args":[]})"},
      {d::Integral{symbol("x"), "x", std::nullopt},
       R"({"type":"Integral","integrand":{"type":"Symbol","name":"x"},"variable":"x","bounds":null})"},
      {d::Number{INT64_MIN}, R"({"type":"Number","value":-9223372036854775808})"},
      {d::Symbol{"a\"\\\n\x01\x1b/\x7f\xce\xb1"}, "{\"type\":\"Symbol\",\"name\":\"a\\\"\\\\\\n\\u0001\\u001b/\x7f\xce\xb1\"}"},
  };
  for (const auto& [data, expected] : cases) EXPECT_EQ(write(data), expected);
}

TEST(ExpressionDataJson, PrettyLayout) {
  // Bounds are a pair in the record but a two-element array in JSON. Each level indents by two
  // spaces, and elements of an array go on lines of their own.
  const ExpressionData integral = d::Integral{symbol("x"), "x", std::make_pair(DataBox(number(0)), DataBox(number(1)))};
  EXPECT_EQ(write(integral, JsonLayout::Pretty),
            "{\n  \"type\": \"Integral\",\n  \"integrand\": {\n    \"type\": \"Symbol\",\n    \"name\": \"x\"\n  },\n"
            "  \"variable\": \"x\",\n  \"bounds\": [\n    {\n      \"type\": \"Number\",\n      \"value\": 0\n    },\n"
            "    {\n      \"type\": \"Number\",\n      \"value\": 1\n    }\n  ]\n}");
  // An empty array stays on one line as [], with no line break between the brackets.
  EXPECT_EQ(write(d::Add{{}}, JsonLayout::Pretty), "{\n  \"type\": \"Add\",\n  \"terms\": []\n}");
}

TEST(ExpressionDataJson, BothLayoutsReadBack) {
  // The values sit at awkward spots: negative zero, the smallest subnormal 5e-324, a derivative of
  // order 0, and a name mixing UTF-8 with control characters. NaN cannot be added here, because it
  // is written as null and would also compare unequal to itself.
  std::vector<ExpressionData> records = {
      d::Add{{number(1), d::Float{-0.0}, d::Float{0.1}, d::Float{1e300}, d::Float{5e-324}}},
      d::Mul{{symbol("x"), d::Complex{number(1), ExpressionData(d::Constant{MathConstant::TribonacciConstant})}}},
      d::Integral{symbol("x"), "x", std::make_pair(DataBox(number(0)), DataBox(number(1)))},
      d::Limit{symbol("x"), "x", number(0), LimitDirection::Right},
      d::MethodCall{symbol("v"), "norm", {symbol("\xce\xb1\n\x01")}},
      d::Derivative{ExpressionData(d::Function{"f", {symbol("t")}}), "t", 0},
  };
  for (const ExpressionData& record : records) {
    for (JsonLayout layout : {JsonLayout::Compact, JsonLayout::Pretty}) {
      auto back = deserialize_expression_data(write(record, layout));
      // Stops the test on a failed read, since the next line takes the value out of the result.
      ASSERT_TRUE(back) << back.error();
      EXPECT_EQ(back.value(), record) << write(record);
    }
  }
}

TEST(ExpressionDataReader, AcceptedForms) {
  // Fields may come in any order, unknown ones are skipped, and absent bounds read as null. A
  // record may also be an array of its tag followed by its fields in order. Inside another record
  // the tag may be an index, so {"type":0,"value":1} and [0,2] are both Numbers; at the top level
  // an index is refused. A Float takes integers too and rounds to the nearest double: 1e-400
  // becomes 0.0, and 18446744073709551616, which is 2^64, becomes 1.8446744073709552e19.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {R"({"name":"x","type":"Symbol"})", R"({"type":"Symbol","name":"x"})"},
      {R"({"type":"Number","value":1,"comment":[true]})", R"({"type":"Number","value":1})"},
      {R"(["Pow",{"type":"Symbol","name":"x"},{"type":"Number","value":2}])",
       R"({"type":"Pow","base":{"type":"Symbol","name":"x"},"exponent":{"type":"Number","value":2}})"},
      {R"(["Integral",{"type":"Symbol","name":"x"},"x",null])",
       R"({"type":"Integral","integrand":{"type":"Symbol","name":"x"},"variable":"x","bounds":null})"},
      {R"({"type":"Integral","integrand":{"type":"Symbol","name":"x"},"variable":"x"})",
       R"({"type":"Integral","integrand":{"type":"Symbol","name":"x"},"variable":"x","bounds":null})"},
      {R"({"type":"Add","terms":[{"type":0,"value":1},[0,2]]})",
       R"({"type":"Add","terms":[{"type":"Number","value":1},{"type":"Number","value":2}]})"},
      {R"({"type":"Number","value":-9223372036854775808})", R"({"type":"Number","value":-9223372036854775808})"},
      // Integers beyond 64 bits keep their exact digits.
      {R"({"type":"Number","value":9223372036854775808})", R"({"type":"Number","value":9223372036854775808})"},
      {R"({"type":"Number","value":-100000000000000000000000000001})",
       R"({"type":"Number","value":-100000000000000000000000000001})"},
      {R"({"type":"Constant","constant":{"Pi":null}})", R"({"type":"Constant","constant":"Pi"})"},
      {R"({"type":"Constant","constant":{"E":{}}})", R"({"type":"Constant","constant":"E"})"},
      {R"({"type":"Float","value":1e-400})", R"({"type":"Float","value":0.0})"},
      {R"({"type":"Float","value":-0e999})", R"({"type":"Float","value":-0.0})"},
      {R"({"type":"Float","value":7})", R"({"type":"Float","value":7.0})"},
      {R"({"type":"Float","value":-0})", R"({"type":"Float","value":-0.0})"},
      {R"({"type":"Float","value":2.2250738585072011e-308})", R"({"type":"Float","value":2.225073858507201e-308})"},
      {R"({"type":"Float","value":0.30000000000000000000000000000001})", R"({"type":"Float","value":0.3})"},
      {R"({"type":"Float","value":18446744073709551616})", R"({"type":"Float","value":1.8446744073709552e19})"},
      {"{\"type\":\"Symbol\",\"name\":\"\\u00e9\\ud83d\\ude00\\/\"}", "{\"type\":\"Symbol\",\"name\":\"\xc3\xa9\xf0\x9f\x98\x80/\"}"},
      {" \r\n\t{\"type\":\"Symbol\",\"name\":\"x\"} \n", R"({"type":"Symbol","name":"x"})"},
  };
  // The expected text is always the compact form with fields in the writer's order, whatever form
  // the input had.
  for (const auto& [text, expected] : cases) EXPECT_EQ(read_error(text), std::string("read: ") + expected) << text;
}

// Both the wording and the position are compared, so rephrasing a message in the reader breaks
// this test.
TEST(ExpressionDataReader, Messages) {
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"abc", "expected value at line 1 column 1"},
      {"", "EOF while parsing a value at line 1 column 0"},
      {"   ", "EOF while parsing a value at line 1 column 3"},
      {"5", "invalid type: integer `5`, expected internally tagged enum ExpressionData at line 1 column 1"},
      {R"({"value":1})", "missing field `type` at line 1 column 11"},
      {R"({"type":"Integer","value":5})",
       "unknown variant `Integer`, expected one of `Number`, `Float`, `Symbol`, `Add`, `Mul`, `Pow`, `Function`, "
       "`Complex`, `Constant`, `Derivative`, `Integral`, `Limit`, `MethodCall` at line 1 column 17"},
      {R"({"type":3})", "invalid type: integer `3`, expected variant identifier at line 1 column 9"},
      {R"({"type":0})", "invalid type: integer `0`, expected variant identifier at line 1 column 9"},
      {R"({"type":"Number","type":"Float"})", "duplicate field `type` at line 1 column 23"},
      {R"({"type":"Number","value":1.5})", "invalid type: floating point `1.5`, expected i64"},
      {R"({"type":"Number","value":"5"})", "invalid type: string \"5\", expected i64"},
      {R"({"type":"Number"})", "missing field `value`"},
      {R"(["Number"])", "invalid length 0, expected struct variant ExpressionData::Number with 1 element"},
      {R"(["Number",1,2])", "invalid length 2, expected 1 element in sequence"},
      {R"([])", "missing field `type` at line 1 column 2"},
      {R"({"type":"Symbol","name":"x"} y)", "trailing characters at line 1 column 30"},
      {R"({"type":"Number"} x)", "missing field `value`"},
      {R"(["Integral",{"type":"Symbol","name":"x"},"x"])",
       "invalid length 2, expected struct variant ExpressionData::Integral with 3 elements"},
      {R"(["Pow",{"type":"Symbol","name":"x"},{"type":"Symbol","name":"x"},1])",
       "invalid length 3, expected 2 elements in sequence"},
      {R"({"type":"Add","terms":[{"type":13}]})",
       "invalid value: integer `13`, expected variant index 0 <= i < 13"},
      {R"({"type":"Add","terms":[{"type":-1}]})", "invalid type: integer `-1`, expected variant identifier"},
      {R"({"type":"Add","terms":[{"value":1}]})", "missing field `type`"},
      {R"({"type":"Add","terms":[[]]})", "missing field `type`"},
      {R"({"type":"Add","terms":[true]})",
       "invalid type: boolean `true`, expected internally tagged enum ExpressionData"},
      {R"({"type":"Add","terms":{}})", "invalid type: map, expected a sequence"},
      {R"({"type":"Integral","integrand":{"type":"Symbol","name":"x"},"variable":"x","bounds":[{"type":"Number","value":1}]})",
       "invalid length 1, expected a tuple of size 2"},
      {R"({"type":"Integral","integrand":{"type":"Symbol","name":"x"},"variable":"x","bounds":[[0,1],[0,2],[0,3]]})",
       "invalid length 3, expected 2 elements in sequence"},
      {R"({"type":"Integral","integrand":{"type":"Symbol","name":"x"},"variable":"x","bounds":{}})",
       "invalid type: map, expected a tuple of size 2"},
      {R"({"type":"Number","value":-0})", "invalid type: floating point `-0.0`, expected i64"},
      {R"({"type":"Number","value":1e20})", "invalid type: floating point `1e20`, expected i64"},
      {R"({"type":"Derivative","expression":[1,true],"variable":"x","order":1})",
       "invalid type: boolean `true`, expected f64"},
      {R"({"type":"Derivative","expression":[2,"x"],"variable":"x","order":4294967296})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"type":"Derivative","expression":[2,"x"],"variable":"x","order":-1})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"type":"Derivative","expression":[2,"x"],"variable":"x","order":2.0})",
       "invalid type: floating point `2.0`, expected u32"},
      {R"({"type":"Derivative","expression":[2,"x"],"variable":7,"order":2})", "invalid type: integer `7`, expected a string"},
      {R"({"type":"Float","value":null})", "invalid type: null, expected f64"},
      {R"({"type":"Constant","constant":"pi"})",
       "unknown variant `pi`, expected one of `Pi`, `E`, `I`, `Infinity`, `NegativeInfinity`, `Undefined`, "
       "`GoldenRatio`, `EulerGamma`, `TribonacciConstant`"},
      {R"({"type":"Constant","constant":{}})", "invalid value: map, expected map with a single key"},
      {R"({"type":"Constant","constant":{"Pi":1}})", "invalid type: integer `1`, expected unit"},
      {R"({"type":"Constant","constant":3})", "invalid type: integer `3`, expected string or map"},
      {R"({"type":"Limit","expression":[2,"x"],"variable":"x","approach":[0,0],"direction":"left"})",
       "unknown variant `left`, expected one of `Both`, `Left`, `Right`"},
      {R"({"type":"Pow","exponent":5})", "invalid type: integer `5`, expected internally tagged enum ExpressionData"},
      {R"({"type":"Number","value":"a","value":1})", "invalid type: string \"a\", expected i64"},
      {R"({"type":"Number","value":1,"value":2})", "duplicate field `value`"},
      {"{\"type\":\"Add\",\"terms\":[]\n         }", "read: {\"type\":\"Add\",\"terms\":[]}"},
      {"{\"terms\":[],\n\"x\":12345}", "missing field `type` at line 2 column 10"},
      {R"({"type":"Float","value":1e400})", "number out of range at line 1 column 29"},
      {R"({"type":"Float","value":01})", "invalid number at line 1 column 26"},
      {R"({"type":"Float","value":1.})", "invalid number at line 1 column 27"},
      {R"({"type":"Float","value":-)", "EOF while parsing a value at line 1 column 25"},
      {R"({"type":"Float","value":tru})", "expected ident at line 1 column 28"},
      {R"({"type":"Float",})", "trailing comma at line 1 column 17"},
      {R"({"type":"Float" "value":1})", "expected `,` or `}` at line 1 column 17"},
      {R"({"type" 1})", "expected `:` at line 1 column 9"},
      {R"({1:2})", "key must be a string at line 1 column 2"},
      {R"({"type":"Add","terms":[1 2]})", "expected `,` or `]` at line 1 column 26"},
      {R"({"type":"Add","terms":[1,]})", "trailing comma at line 1 column 26"},
      {R"({"type":"Add","terms":[1)", "EOF while parsing a list at line 1 column 24"},
      {R"({"type":"Add")", "EOF while parsing an object at line 1 column 13"},
      {R"({"type":"Symbol","name":"ab)", "EOF while parsing a string at line 1 column 27"},
      {R"({"type":"Symbol","name":"\q"})", "invalid escape at line 1 column 27"},
      {R"({"type":"Symbol","name":"\u12G4"})", "invalid escape at line 1 column 30"},
      {"{\"type\":\"Symbol\",\"name\":\"a\x01\"}", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 27"},
      {R"({"type":"Symbol","name":"\ud83d"})", "unexpected end of hex escape at line 1 column 31"},
      {R"({"type":"Symbol","name":"\ud83d\u0041"})", "lone leading surrogate in hex escape at line 1 column 37"},
      {R"({"type":"Symbol","name":"\ude00"})", "lone leading surrogate in hex escape at line 1 column 31"},
  };
  // One row expects "read: " because its input is valid: whitespace, line breaks included, may
  // stand before a closing brace.
  for (const auto& [text, expected] : cases) EXPECT_EQ(read_error(text), expected) << text;
}

TEST(ExpressionDataReader, NestingLimit) {
  // The brackets belong to an unknown field, so this shows that the limit also holds for values
  // the reader skips.
  const auto nested = [](int arrays) {
    return R"({"type":"Symbol","name":"x","skip":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
  };
  // The enclosing object counts as a level: with 126 arrays the depth is 127 and is accepted, with
  // 127 arrays it is 128 and is refused. The text before the first bracket is 35 characters long,
  // so the bracket that goes too far is at column 35 + 127 = 162.
  EXPECT_TRUE(deserialize_expression_data(nested(126)));
  EXPECT_EQ(deserialize_expression_data(nested(127)).error(), "recursion limit exceeded at line 1 column 162");
  // Far deeper input stops at the limit instead of exhausting the stack.
  EXPECT_FALSE(deserialize_expression_data(std::string(1000000, '[')));
}

}  // namespace
