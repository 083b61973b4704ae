/*
 * Builds the debug text of a serialization error: the name of its kind, then the quoted message in
 * parentheses.
 */
#include "formatter/serialization/serialization_error.hpp"

#include "core/quoted_text.hpp"

namespace quorvane::inline formatter {

std::string SerializationError::fmt_debug() const {
  // Indexed by kind_, so the order must match the enumerators of Kind.
  static constexpr const char* kNames[] = {"InvalidFormat", "SerializationError", "ParseError", "UnsupportedType"};
  std::string out = kNames[static_cast<std::size_t>(kind_)];
  out += '(';
  append_quoted(out, message_);
  out += ')';
  return out;
}

}  // namespace quorvane::formatter
