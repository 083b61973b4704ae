#pragma once
// Expressions from text for the tests, failing the test on a parse error.
#include <gtest/gtest.h>

#include <string_view>

#include "parser/parser.hpp"

namespace test_support {

inline quorvane::Expression parse(std::string_view text) {
  auto r = quorvane::Parser{}.parse(text);
  EXPECT_TRUE(r.ok()) << text;
  return r.ok() ? r.value() : quorvane::Expression();
}

// The canonical form of the text.
inline quorvane::Expression canon(std::string_view text) { return parse(text).simplify(); }

}  // namespace test_support

// Expressions compared through their debug text, so failures print readably.
#ifndef EXPECT_EXPR
#define EXPECT_EXPR(actual, expected) EXPECT_EQ((actual).fmt_debug(), (expected).fmt_debug())
#endif
