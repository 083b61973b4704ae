#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "formatter/json/json_value.hpp"

namespace quorvane::inline formatter {

// Strict JSON text reading, one pass. Every failure records one message
// with its place (" at line L column C") and makes the call return false;
// nothing more is read after it.
class JsonParser {
 public:
  // Arrays and objects nest at most this deep, the outermost counting one.
  static constexpr int kMaxNesting = 127;
  // Array elements and object members of one text, counted together: a
  // document of more is refused at the first one past the bound, before
  // the rest is read.
  static constexpr std::size_t kMaxElements = 100'000;
  // Integers beyond 64 bits keep their digits, at most
  // kMaxLongIntegerDigits of them in one text.

  // `max_elements` replaces kMaxElements for a text whose size the caller
  // bounds by other means (a file this system wrote itself).
  explicit JsonParser(std::string_view text, std::size_t max_elements = kMaxElements)
      : text_(text), max_elements_(max_elements) {}

  // Skips space, tab, line feed and carriage return.
  void skip_whitespace();
  bool at_end() const noexcept { return pos_ >= text_.size(); }
  char peek() const noexcept { return text_[pos_]; }

  // Reads one complete value after white space; `depth` levels are open.
  bool read_value(JsonValue& out, int depth);

  // Reads the members of the object at "{" (the caller counts its level). For each member, on_key(key)
  // runs right after its key is read and on_value(key) after the colon;
  // on_value must read the value. Either returns false to stop.
  template <class OnKey, class OnValue>
  bool read_members(OnKey on_key, OnValue on_value);
  // Reads the elements of the array at "["; on_element(index) reads each.
  template <class OnElement>
  bool read_elements(OnElement on_element);

  // Records a failure at the reading position (after the last byte read).
  bool fail(std::string_view message);
  // Records a failure just after the byte looked at.
  bool fail_at_peek(std::string_view message);
  const std::string& error() const noexcept { return error_; }

 private:
  bool read_string(std::string& out);
  bool read_hex4(unsigned& code);
  bool read_escape(std::string& out);
  bool read_number(JsonValue& out);
  bool read_float(std::string_view number, bool negative, JsonValue& out);
  bool read_literal(std::string_view word, JsonValue& out);
  bool read_object(JsonValue& out, int depth);
  bool read_array(JsonValue& out, int depth);
  bool fail_at(std::size_t position, std::string_view message);
  bool count_element();

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t max_elements_;
  std::size_t elements_ = 0;
  std::size_t long_integer_digits_ = 0;
  std::string error_;
};

template <class OnKey, class OnValue>
bool JsonParser::read_members(OnKey on_key, OnValue on_value) {
  ++pos_;  // "{"
  skip_whitespace();
  if (at_end()) return fail("EOF while parsing an object");
  if (peek() == '}') {
    ++pos_;
    return true;
  }
  while (true) {
    skip_whitespace();
    if (at_end()) return fail("EOF while parsing an object");
    if (peek() != '"') return fail_at_peek("key must be a string");
    if (!count_element()) return false;
    std::string key;
    if (!read_string(key) || !on_key(key)) return false;
    skip_whitespace();
    if (at_end()) return fail("EOF while parsing an object");
    if (peek() != ':') return fail_at_peek("expected `:`");
    ++pos_;
    if (!on_value(std::move(key))) return false;
    skip_whitespace();
    if (at_end()) return fail("EOF while parsing an object");
    if (peek() == ',') {
      ++pos_;
      skip_whitespace();
      if (!at_end() && peek() == '}') return fail_at_peek("trailing comma");
    } else if (peek() == '}') {
      ++pos_;
      return true;
    } else {
      return fail_at_peek("expected `,` or `}`");
    }
  }
}

template <class OnElement>
bool JsonParser::read_elements(OnElement on_element) {
  ++pos_;  // "["
  skip_whitespace();
  if (at_end()) return fail("EOF while parsing a list");
  if (peek() == ']') {
    ++pos_;
    return true;
  }
  for (std::size_t index = 0;; ++index) {
    skip_whitespace();
    if (!count_element() || !on_element(index)) return false;
    skip_whitespace();
    if (at_end()) return fail("EOF while parsing a list");
    if (peek() == ',') {
      ++pos_;
      skip_whitespace();
      if (!at_end() && peek() == ']') return fail_at_peek("trailing comma");
    } else if (peek() == ']') {
      ++pos_;
      return true;
    } else {
      return fail_at_peek("expected `,` or `]`");
    }
  }
}

}  // namespace quorvane::formatter
