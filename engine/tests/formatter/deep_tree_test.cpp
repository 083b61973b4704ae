/*
 * Feeds trees and text nested 100000 levels deep to the formatters, the serializers and the record
 * reader, and expects each to return an error. A recursive walk without a depth limit would run
 * out of stack and kill the test program, so reaching the assertions is already part of the check.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixtures.hpp"
#include "formatter/format_dispatch.hpp"
#include "formatter/latex_formatter.hpp"
#include "formatter/serialization/math_serializer.hpp"
#include "formatter/simple_formatter.hpp"
#include "formatter/wolfram_formatter.hpp"

using namespace quorvane;
using namespace quorvane::test;

namespace {

constexpr int kDepth = 100000;

Expression deep_sum() {
  Expression e = sym("x");
  // The raw builder keeps every two-term sum as a node of its own; a flattened sum would have no
  // depth to test.
  for (int i = 0; i < kDepth; ++i) e = raw_add({sym("y"), e});
  return e;
}

Expression deep_power() {
  Expression e = sym("x");
  // Here the nesting runs through the exponent: y^(y^(…^x)).
  for (int i = 0; i < kDepth; ++i) e = raw_pow(sym("y"), e);
  return e;
}

// Every writer refuses a tree far beyond its depth limit with an error
// instead of exhausting the stack.
TEST(DeepTrees, EveryWriterRefusesInsteadOfOverflowing) {
  // Each lambda reduces its writer's result to a bool, so different result types share one table;
  // false means an error came back.
  const std::pair<const char*, std::function<bool(const Expression&)>> writers[] = {
      {"latex", [](const Expression& e) { return bool(to_latex_with_depth(e, {}, 0)); }},
      {"plain", [](const Expression& e) { return bool(to_simple_with_depth(e, {}, 0)); }},
      {"wolfram", [](const Expression& e) { return bool(to_wolfram_with_depth(e, {}, 0)); }},
      {"expression json", [](const Expression& e) { return bool(format_as(e, MathLanguage::Json)); }},
      {"record json", [](const Expression& e) { return bool(MathSerializer::stringify(e)); }},
      {"compact record json", [](const Expression& e) { return bool(MathSerializer::stringify_compact(e)); }},
      {"record", [](const Expression& e) { return bool(MathSerializer::expression_to_data(e)); }},
  };
  const Expression trees[] = {nested_calls(kDepth), deep_sum(), deep_power()};
  for (const auto& [name, write] : writers) {
    for (const Expression& tree : trees) EXPECT_FALSE(write(tree)) << name << " " << static_cast<int>(tree.kind());
  }
}

TEST(DeepTrees, RecordReaderRefusesDeepText) {
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += R"({"type":"Function","name":"f","args":[)";
  // The brackets balance, so depth is the only reason to refuse this text.
  text += R"({"type":"Symbol","name":"x"})";
  for (int i = 0; i < kDepth; ++i) text += "]}";
  auto r = MathSerializer::parse(text);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), SerializationError::Kind::InvalidFormat);
}

}  // namespace
