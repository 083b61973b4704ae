#pragma once
// Expressions show in failure messages by their debug text.
#include <ostream>

#include "core/expression.hpp"

namespace quorvane {
inline void PrintTo(const Expression& e, std::ostream* os) { *os << e.fmt_debug(); }
}  // namespace quorvane
