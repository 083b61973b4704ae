#pragma once
#include <string>
#include <string_view>

namespace quorvane::inline core {

// Appends a text between double quotes as the debug text writes it: quote
// and backslash escaped, \t \r \n \0 for those controls, and \u{h} for
// other control, format, separator, unassigned, private-use and surrogate
// characters and for combining marks; everything else as it is.
void append_quoted(std::string& out, std::string_view text);

}  // namespace quorvane::core
