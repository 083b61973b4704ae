#include "core/quoted_text.hpp"

#include "core/unicode_properties.hpp"
#include "core/utf8.hpp"

#include <cstdio>

namespace quorvane::inline core {

namespace {

bool needs_unicode_escape(std::int32_t c) {
  // The space is itself a SpaceSeparator, so without this test the switch would have it escaped.
  if (c == ' ') return false;
  switch (general_category(c)) {
    case GeneralCategory::Control:
    case GeneralCategory::Format:
    case GeneralCategory::Surrogate:
    case GeneralCategory::PrivateUse:
    case GeneralCategory::Unassigned:
    case GeneralCategory::LineSeparator:
    case GeneralCategory::ParagraphSeparator:
    case GeneralCategory::SpaceSeparator:
      return true;
    default:
      return is_grapheme_extend(c);
  }
}

void append_unicode_escape(std::string& out, std::int32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
  out += buf;
}

}  // namespace

void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  for_each_code_point(text, [&](std::int32_t c, std::size_t start, std::size_t length) {
    if (c < 0) {
      // Invalid UTF-8 shows as the replacement character.
      out += "\xEF\xBF\xBD";
      return;
    }
    // Each return leaves only the lambda, and the walk goes on.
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
