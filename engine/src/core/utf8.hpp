#pragma once
// Reading and writing UTF-8. Code points are int32_t; a malformed sequence
// reads as -1 and takes its maximal well-formed prefix (at least one byte),
// as Unicode recommends for substituting ill-formed input: "\xE2\x82("
// reads as -1 (two bytes), then "(".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::inline core {

// The code point that starts at `pos` (which must be below the size), moving
// `pos` past it.
inline std::int32_t next_code_point(std::string_view text, std::size_t& pos) noexcept {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(pos++);
  if (lead < 0x80) return lead;
  // The number of continuation bytes, and the range of the first of them,
  // which rules out overlong forms, surrogates and values past 0x10FFFF.
  int trail = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return -1;
  }
  std::int32_t code = lead & (0x3F >> trail);
  for (int i = 0; i < trail; ++i) {
    if (pos >= text.size() || byte(pos) < low || byte(pos) > high) return -1;
    code = (code << 6) | (byte(pos++) & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return code;
}

// Calls f(code_point, byte_offset, byte_length) for each character of a
// UTF-8 text; a malformed sequence comes as -1.
template <class F>
void for_each_code_point(std::string_view text, F&& f) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const std::int32_t c = next_code_point(text, pos);
    f(c, start, pos - start);
  }
}

// Appends the UTF-8 form of a code point; one outside 0 to 0x10FFFF appends
// the replacement character U+FFFD. Surrogates are written as they are.
inline void append_utf8(std::string& out, std::int32_t c) {
  if (c < 0 || c > 0x10FFFF) c = 0xFFFD;
  const auto put = [&](std::int32_t bits) { out += static_cast<char>(bits); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

}  // namespace quorvane::core
