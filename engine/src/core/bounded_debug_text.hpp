#pragma once
// The debug text of an expression written only up to a byte bound: a tree
// that shares its subtrees can stand for text far larger than memory, and
// the writing stops soon after the text passes the bound.
#include <cstddef>
#include <optional>
#include <string>

#include "core/expression.hpp"

namespace quorvane::inline core {

// Expression::fmt_debug(e), or none once the text would be longer than
// `max_bytes`.
std::optional<std::string> debug_text_within(const Expression& e, std::size_t max_bytes);

}  // namespace quorvane::core
