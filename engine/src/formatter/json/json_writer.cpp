/*
 * Appends JSON text straight to the caller's buffer, with no tree in between. A stack of counts,
 * one per open container, and a flag set by key() decide where commas and line breaks go, so each
 * value must pass through before_value() exactly once.
 */
#include "formatter/json/json_writer.hpp"

#include <cmath>

#include "formatter/json/json_float.hpp"

namespace quorvane::inline formatter {

// Plain bytes are copied in runs: for a"b, the quote flushes a, writes its escape and restarts the
// run at b, which the last append copies.
void append_json_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that bytes from 0x80 up do not compare below 0x20 where char is signed.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xf];
    }
  }
  out.append(text, run, text.size() - run);
  out += '"';
}

void JsonWriter::new_line(std::size_t depth) {
  out_ += '\n';
  out_.append(2 * depth, ' ');
}

void JsonWriter::before_value() {
  // key() has already counted the member and written its comma and line break, so its value adds
  // neither.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (counts_.empty()) return;
  if (counts_.back()++ > 0) out_ += ',';
  if (layout_ == JsonLayout::Pretty) new_line(counts_.size());
}

void JsonWriter::key(std::string_view name) {
  // Needs an open object: back() on an empty stack is undefined.
  if (counts_.back()++ > 0) out_ += ',';
  if (layout_ == JsonLayout::Pretty) new_line(counts_.size());
  append_json_string(out_, name);
  out_ += layout_ == JsonLayout::Pretty ? ": " : ":";
  after_key_ = true;
}

void JsonWriter::open(char bracket) {
  // Must run before the push, since the separator belongs to the enclosing container.
  before_value();
  out_ += bracket;
  counts_.push_back(0);
}

void JsonWriter::close(char bracket) {
  const std::size_t count = counts_.back();
  // Popped first, so the closing bracket is indented at the level of the enclosing container.
  counts_.pop_back();
  if (count > 0 && layout_ == JsonLayout::Pretty) new_line(counts_.size());
  out_ += bracket;
}

void JsonWriter::value(std::int64_t v) {
  before_value();
  out_ += std::to_string(v);
}

void JsonWriter::value(std::uint64_t v) {
  before_value();
  out_ += std::to_string(v);
}

void JsonWriter::value(bool v) {
  before_value();
  out_ += v ? "true" : "false";
}

void JsonWriter::value(double v) {
  if (!std::isfinite(v)) {
    // null() calls before_value() itself; calling it here too would count the value twice.
    null();
    return;
  }
  before_value();
  append_json_float(out_, v);
}

void JsonWriter::value(std::string_view text) {
  before_value();
  append_json_string(out_, text);
}

void JsonWriter::integer_digits(std::string_view digits) {
  before_value();
  out_ += digits;
}

void JsonWriter::null() {
  before_value();
  out_ += "null";
}

}  // namespace quorvane::formatter
