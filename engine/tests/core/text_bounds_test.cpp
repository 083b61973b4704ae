// Trees that share their subtrees: their unshared size is known at once,
// whole debug texts of them are refused, and excerpts stay short.
#include <gtest/gtest.h>

#include <string>

#include "core/debug_text_limit.hpp"
#include "core/error_text.hpp"
#include "core/expression.hpp"
#include "core/math_error.hpp"
#include "core/tree_size.hpp"

using namespace quorvane;

namespace {

// f(f(…f(x, x)…), …): 2^(levels + 1) - 1 nodes counted without sharing.
Expression doubling(int levels) {
  Expression e = Expression::symbol("x");
  for (int i = 0; i < levels; ++i) e = Expression::function("f", {e, e});
  return e;
}

TEST(UnsharedSize, CountsEveryOccurrenceAndSaturates) {
  const struct {
    int levels;
    std::uint64_t cap;
    std::uint64_t want;
  } cases[] = {
      {0, 100, 1},
      {3, 100, 15},
      {3, 10, 10},
      {20, UINT64_MAX, (std::uint64_t{1} << 21) - 1},
      // Past what the root stores: counted over the distinct nodes.
      {40, UINT64_MAX, (std::uint64_t{1} << 41) - 1},
      {70, UINT64_MAX, UINT64_MAX},
      {70, kMaxUnsharedNodes + 1, kMaxUnsharedNodes + 1},
  };
  for (const auto& c : cases) EXPECT_EQ(unshared_node_count(doubling(c.levels), c.cap), c.want) << c.levels;
  // Lists and powers count their leaves too.
  const Expression x = Expression::symbol("x");
  EXPECT_EQ(unshared_node_count(Expression::raw_add({x, Expression::pow(x, Expression::integer(2)), x}), 100), 6u);
}

TEST(DebugTextBound, WholeTextOfATreePastTheNodeBoundIsRefused) {
  EXPECT_THROW(doubling(30).fmt_debug(), DebugTextTooLong);
  EXPECT_NO_THROW(doubling(10).fmt_debug());
}

TEST(DebugTextBound, ExcerptsAreShortAndWholeWhenTheyFit) {
  std::string small;
  append_debug_excerpt(small, doubling(2));
  EXPECT_EQ(small, doubling(2).fmt_debug());

  std::string cut = "prefix ";
  append_debug_excerpt(cut, doubling(60), 100);
  EXPECT_EQ(cut.size(), 7 + 100 + 3u);
  EXPECT_EQ(cut.substr(0, 7 + 100), "prefix " + doubling(5).fmt_debug().substr(0, 100));
  EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
  // After an excerpt, whole texts are bounded as before.
  EXPECT_THROW(doubling(30).fmt_debug(), DebugTextTooLong);
}

TEST(DebugTextBound, ExcerptsCutAtACharacterBoundary) {
  std::string text = "ab\xC3\xA9";  // "abé"
  cut_to_excerpt(text, 0, 3);
  EXPECT_EQ(text, "ab\xE2\x80\xA6");
}

TEST(DebugTextBound, ErrorsShowAnExcerptOfTheirExpression) {
  const std::string text = MathError(math_errors::NonNumericalResult{doubling(60)}).fmt_debug();
  EXPECT_LT(text.size(), kDebugExcerptBytes + 100);
  EXPECT_EQ(text.rfind("NonNumericalResult { expression: Function { ", 0), 0u) << text.substr(0, 80);
  EXPECT_EQ(MathError(math_errors::NonNumericalResult{Expression::symbol("x")}).fmt_debug(),
            "NonNumericalResult { expression: " + Expression::symbol("x").fmt_debug() + " }");
}

}  // namespace
