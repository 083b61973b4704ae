#pragma once
#include <optional>
#include <string>

#include "core/expression.hpp"
#include "formatter/json/json_writer.hpp"

namespace quorvane::inline formatter {

// Writes the JSON form that mirrors an expression variant by variant:
// {"Pow": [base, exponent]}, {"Symbol": {"name": ..., "symbol_type": ...}}
// and so on, every payload included. Returns the error text, nothing on
// success; only a tree deeper than kMaxJsonWriteDepth fails.
std::optional<std::string> write_expression_json(std::string& out, const Expression& e, JsonLayout layout);

}  // namespace quorvane::formatter
