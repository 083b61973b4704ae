#pragma once
// The LR driver: runs the generated LALR(1) tables over the lexer's tokens,
// calls the grammar's actions and reports the driver's errors.
#include <cstddef>
#include <string_view>

#include "core/expression.hpp"
#include "core/result.hpp"
#include "parser/driver_error.hpp"

namespace quorvane::inline parser {

// Levels of unfinished constructs the parser holds at once, inside the
// outermost one: open brackets, prefix signs, exponents, function forms and
// operators awaiting their right operand. "((x))" nests two levels deep, as
// do "--x", "sin(sin(x))" and "x^x^x". The parse stack holds at most a
// rule's length of symbols for each level, so this bounds it too.
inline constexpr std::size_t kMaxParseNesting = 1000;

class ExpressionParser {
 public:
  // Beyond kMaxParseNesting, when an action builds a tree deeper than
  // kMaxExpressionDepth, when the text holds too many arithmetic operators
  // or integers of too many digits, or when the long numbers made on the
  // way take too many words, the parse fails with a User error.
  Result<Expression, DriverError> parse(std::string_view text) const;
};

}  // namespace quorvane::parser
