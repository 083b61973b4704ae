#pragma once
// The entry from mathematical text to an expression: plain, LaTeX, Wolfram
// and Unicode notation in one grammar. Sums, products and powers come out in
// canonical form; every other notation is a raw node.
//
// Bounds: nesting is limited to kMaxParseNesting (1,000 levels of
// unfinished constructs inside the outermost one: brackets, signs, calls,
// exponents, pending operators) and no reduction may build a tree deeper
// than kMaxExpressionDepth; beyond either the parse fails with a
// SyntaxError that says so. A chain of "+"/"-" or "*"/"/" whose operands keep
// the sum or product from growing in place (each operand then rebuilds it)
// stops after 2,000,000 rebuilt elements, with a SyntaxError too.
#include <string_view>

#include "core/expression.hpp"
#include "core/result.hpp"
#include "parser/parse_error.hpp"

namespace quorvane::inline parser {

struct Parser {
  // Whether "*" is inserted between operands written side by side before
  // parsing ("2x" reads as 2*x).
  bool implicit_multiplication = true;

  // Safe on any thread and on any bytes. Every failure is a SyntaxError
  // whose text is "LALR parse error: " and the driver's error. Without
  // implicit multiplication, writes "Parsing with explicit operators only: "
  // and the input as a line to standard output first.
  Result<Expression, ParseError> parse(std::string_view input) const;
};

}  // namespace quorvane::parser
