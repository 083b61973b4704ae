#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <unicode/utf8.h>

namespace quorvane::inline core {

// Calls f(code_point, byte_offset, byte_length) for each character of a
// UTF-8 text; a malformed sequence comes as a negative code point.
template <class F>
void for_each_code_point(std::string_view text, F&& f) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int64_t>(text.size());
  int64_t i = 0;
  while (i < length) {
    const int64_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    f(c, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
  }
}

}  // namespace quorvane::core
