#pragma once
// The walk that writes a piecewise expression: each piece as its value and
// condition, then the default value, with the separators of a layout so
// that the plain-text and the LaTeX writers share it.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "formatter/format_limits.hpp"

namespace quorvane::inline formatter {

struct PiecewiseLayout {
  std::string_view open;
  std::string_view between_pieces;
  std::string_view before_condition;
  std::string_view after_default;
  std::string_view close;
};

// `write(out, e, context, depth)` writes one value or condition.
template <class Context, class Write>
FormatStatus write_piecewise(std::string& out, const PiecewiseData& data, const PiecewiseLayout& layout,
                             Write write, const Context& context, std::uint64_t depth) {
  out += layout.open;
  bool first = true;
  for (const auto& [value, condition] : data.pieces) {
    if (!first) out += layout.between_pieces;
    first = false;
    if (auto error = write(out, value, context, depth + 1)) return error;
    out += layout.before_condition;
    if (auto error = write(out, condition, context, depth + 1)) return error;
  }
  if (data.default_value) {
    if (!first) out += layout.between_pieces;
    if (auto error = write(out, *data.default_value, context, depth + 1)) return error;
    out += layout.after_default;
  }
  out += layout.close;
  return std::nullopt;
}

}  // namespace quorvane::formatter
