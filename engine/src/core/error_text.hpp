#pragma once
// An error that is nothing but a sentence. Its debug text is the sentence
// in double quotes, escaped as every quoted debug text is.
#include <cstddef>
#include <string>

#include "core/quoted_text.hpp"

namespace quorvane::inline core {

// Cuts what `text` holds from byte `from` on to at most `bytes` bytes, at
// the start of a UTF-8 character, and closes it with "…"; a part that fits
// stays as it is.
inline void cut_to_excerpt(std::string& text, std::size_t from, std::size_t bytes) {
  if (text.size() - from <= bytes) return;
  std::size_t end = from + bytes;
  while (end > from && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  text += "\xE2\x80\xA6";
}

struct ErrorText {
  std::string text;

  std::string fmt_debug() const {
    std::string out;
    append_quoted(out, text);
    return out;
  }
  bool operator==(const ErrorText&) const = default;
};

}  // namespace quorvane::core
