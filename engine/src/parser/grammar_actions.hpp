#pragma once
// The reduce actions of the grammar: what each rule builds from the values
// of its right-hand side.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/expression.hpp"
#include "parser/grammar_tables.hpp"

namespace quorvane {

// A symbol on the parse stack: a token's text, an expression, or the list
// of an argument list; with the byte span of the text it covers.
struct GrammarValue {
  using Value = std::variant<std::string_view, Expression, std::vector<Expression>>;
  std::size_t start = 0;
  std::size_t end = 0;
  Value value;
};

// Runs the rule's action on its right-hand side values (which it may move
// from). On a value of the wrong kind, which correct tables never give,
// returns false with a description in `error`.
bool run_action(const grammar::Rule& rule, GrammarValue* rhs, GrammarValue::Value& result, std::string& error);

}  // namespace quorvane
