#include "core/quoted_text.hpp"

#include "core/utf8.hpp"

#include <unicode/uchar.h>

#include <cstdio>

namespace quorvane::inline core {

namespace {

bool needs_unicode_escape(UChar32 c) {
  if (c == ' ') return false;
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SPACE_SEPARATOR:
      return true;
    default:
      return u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND);
  }
}

void append_unicode_escape(std::string& out, UChar32 c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
  out += buf;
}

}  // namespace

void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  for_each_code_point(text, [&](UChar32 c, std::size_t start, std::size_t length) {
    if (c < 0) {
      // Invalid UTF-8 shows as the replacement character.
      out += "\xEF\xBF\xBD";
      return;
    }
    switch (c) {
      case '"': out += "\\\""; return;
      case '\\': out += "\\\\"; return;
      case '\t': out += "\\t"; return;
      case '\r': out += "\\r"; return;
      case '\n': out += "\\n"; return;
      case 0: out += "\\0"; return;
      default: break;
    }
    if (c < 0x80 && c >= 0x20 && c != 0x7f) {
      out += static_cast<char>(c);
    } else if (needs_unicode_escape(c)) {
      append_unicode_escape(out, c);
    } else {
      out.append(text.substr(start, length));
    }
  });
  out += '"';
}

}  // namespace quorvane::core
