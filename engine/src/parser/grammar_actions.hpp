#pragma once
// The reduce actions of the grammar: what each rule builds from the values
// of its right-hand side.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/expression.hpp"
#include "parser/grammar_tables.hpp"
#include "parser/pending_sum.hpp"
#include "simplify/product_chain.hpp"
#include "simplify/sum_chain.hpp"

namespace quorvane::inline parser {

// A value that an operator made from exact input and that holds a Float
// (3 * sqrt(2) is 4.242640687119286, sqrt(26)^67 a power of a Float), with
// the operands as written that it came from: an operator that meets it
// next decides by the value of the whole (simplify/made_values.hpp), so
// that 3 * sqrt(2) / 10^400 keeps its scale. Anything else that reads it
// reads its value.
struct MadeNumber {
  Expression value;
  Expression origin;
};

// A symbol on the parse stack: a token's text, an expression, the list of
// an argument list, or a chain of "+"/"-" or "*"/"/" operators that is
// still growing (its expression is built once the chain is used
// elsewhere), or a made number; with the byte span of the text it covers.
struct GrammarValue {
  using Value = std::variant<std::string_view, Expression, std::vector<Expression>, std::unique_ptr<PendingSum>,
                             std::unique_ptr<SumChain>, std::unique_ptr<ProductChain>, MadeNumber>;
  std::size_t start = 0;
  std::size_t end = 0;
  Value value;
};

// Moves out the expression of a value that holds one: an expression, or a
// chain, whose expression is built now. Nothing for other values.
std::optional<Expression> take_expression(GrammarValue::Value& value);
// The nesting depth of an expression or chain value, 0 for others.
std::uint32_t value_depth(const GrammarValue::Value& value);

// Runs the rule's action on its right-hand side values (which it may move
// from) and leaves its value in the first of them (rhs[0] is an empty slot
// for an empty right-hand side). On a value of the wrong kind, which
// correct tables never give, returns false with a description in `error`.
bool run_action(const grammar::Rule& rule, GrammarValue* rhs, std::string& error);

}  // namespace quorvane::parser
