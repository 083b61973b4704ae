#pragma once
// Shared helpers of the parser tests: parsing without the pre-pass and
// without the notice, and short builders of expected values.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "parser/expression_parser.hpp"
#include "shared/builders.hpp"
#include "shared/sample_formulas.hpp"

namespace quorvane::testing {

// The expression the grammar makes of the text (no pre-pass); a test
// failure and Integer 0 when it fails.
inline Expression parsed(std::string_view text) {
  auto r = ExpressionParser().parse(text);
  if (!r.ok()) {
    ADD_FAILURE() << "'" << text << "' failed: " << r.error().fmt_debug();
    return Expression();
  }
  return r.value();
}

// A text and the expression it must parse to. Expected values are built
// with the same canonical constructors the grammar uses, so the cases hold
// whatever canonical form they produce.
struct Case {
  std::string text;
  Expression expected;
};

inline void expect_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(parsed(c.text), c.expected) << c.text << " gave " << parsed(c.text).fmt_debug();
}

// The driver error's debug text, or "parsed" when the text parses.
inline std::string parse_failure(std::string_view text) {
  auto r = ExpressionParser().parse(text);
  return r.ok() ? std::string("parsed") : r.error().fmt_debug();
}

using test_support::sample_formulas;

using test_support::call;
using test_support::num;
using test_support::sym;

}  // namespace quorvane::testing
