#pragma once
#include <span>
#include <string>

#include "core/expression.hpp"

namespace quorvane::inline core {

// Appends "[e, e, …]" with the debug text of each expression.
inline void append_debug_list(std::string& out, std::span<const Expression> items) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    items[i].fmt_debug(out);
  }
  out += ']';
}

}  // namespace quorvane::core
