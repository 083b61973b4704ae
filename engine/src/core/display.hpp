#pragma once
#include <string>

#include "core/expression.hpp"

namespace quorvane::inline core {

// The one-line infix text that messages and explanation steps show to
// people. Numbers and constants appear in their debug form, no parentheses
// are inserted, and piecewise, interval and calculus nodes appear as their
// whole debug text. Appends to `out`.
void fmt_display(const Expression& e, std::string& out);
std::string display_text(const Expression& e);

}  // namespace quorvane::core
