#pragma once
#include <string>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline core {

// Appends "[e, e, …]" with the debug text of each expression.
inline void append_debug_list(std::string& out, const std::vector<Expression>& items) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    items[i].fmt_debug(out);
  }
  out += ']';
}

}  // namespace quorvane::core
