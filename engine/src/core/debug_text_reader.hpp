#pragma once
#include <optional>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline core {

// Reads a debug text back into the expression it was written from: the
// exact inverse of Expression::fmt_debug. The tree is rebuilt with the raw
// constructors, so nothing is simplified or evaluated on the way (a stored
// 7^4000000000 costs nothing). Anything fmt_debug would not have written
// is refused: unknown forms, texts in another spelling, trailing text,
// matrix records whose sizes disagree with their elements, sizes beyond
// the dense-matrix bound, derivative orders beyond 1,000, trees deeper
// than kMaxExpressionDepth and arbitrary-precision numbers of more than
// kMaxLongIntegerDigits digits together.
std::optional<Expression> read_debug_text(std::string_view text);

}  // namespace quorvane::core
