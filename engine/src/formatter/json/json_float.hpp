#pragma once
#include <string>

namespace quorvane::inline formatter {

// Appends a finite float as JSON writes it: "0.0" and "-0.0" for zeros;
// otherwise the shortest round-trip digits, positional with at least one
// fraction digit for decimal exponents from -5 (exclusive) to 16, else
// exponential without "+" ("2.0", "0.00001", "1e16", "1.5e-7").
void append_json_float(std::string& out, double value);

}  // namespace quorvane::formatter
