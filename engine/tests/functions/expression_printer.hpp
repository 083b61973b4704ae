#pragma once
#include <ostream>

#include "core/expression.hpp"

namespace quorvane {
// Failure messages show expressions by their debug text.
inline void PrintTo(const Expression& e, std::ostream* os) { *os << e.fmt_debug(); }
}  // namespace quorvane
