#pragma once
#include <string>

namespace quorvane::inline core {

// Appends the debug text of a 64-bit float: the shortest digits that read
// back to the same value, positional for 1e-4 <= |v| < 1e16 (and zero) with
// at least one digit after the point, exponential otherwise ("1.5e-5",
// "1e16"); NaN, inf and -inf for the special values.
void append_float_text(std::string& out, double value);
std::string float_text(double value);

}  // namespace quorvane::core
