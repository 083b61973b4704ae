/*
 * Reads JSON text by recursive descent, with pos_ as the shared position in text_. read_value
 * looks at the next character and hands over to the reader for that sort of value, and containers
 * come back to read_value for their parts. On failure a reader stores a message with line and
 * column in error_ and returns false, which its callers pass on at once.
 */
#include "formatter/json/json_parser.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/long_integer_digits.hpp"

namespace quorvane::inline formatter {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes one code point as one to four bytes: U+00E9 becomes C3 A9. Surrogates are not refused
// here, so read_escape must sort them out first.
void append_utf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// True when a decimal number whose value is beyond the float range is
// large rather than tiny: its first nonzero digit stands at a positive
// power of ten.
bool is_beyond_largest(std::string_view number) {
  // Counts digits rather than computing the value, which would not fit a double. The text must
  // already have passed the checks of read_number, since the exponent part is read without testing
  // for digits.
  std::size_t i = number[0] == '-' ? 1 : 0;
  long long place = 0;  // power of ten of the first nonzero digit, plus one
  bool seen_point = false;
  bool nonzero = false;
  long long integer_digits = 0;
  long long leading_fraction_zeros = 0;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    if (number[i] == '.') {
      seen_point = true;
    } else if (!seen_point) {
      if (nonzero || number[i] != '0') {
        nonzero = true;
        ++integer_digits;
      }
    } else if (!nonzero) {
      if (number[i] == '0') {
        ++leading_fraction_zeros;
      } else {
        nonzero = true;
      }
    }
  }
  // In 123 the first nonzero digit is in place 3, and in 0.001 it is in place -2. With the
  // exponent added, 0.001e400 gives 398 and counts as large, while 1e-400 gives 1 - 400 = -399 and
  // counts as tiny.
  place = integer_digits > 0 ? integer_digits : -leading_fraction_zeros;
  long long exponent = 0;
  if (i < number.size()) {
    ++i;
    bool negative = false;
    if (number[i] == '+' || number[i] == '-') negative = number[i++] == '-';
    // The cap at 2^40 keeps a very long exponent from overflowing, and only the sign of the sum
    // below matters.
    for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), 1LL << 40);
    if (negative) exponent = -exponent;
  }
  return nonzero && place + exponent > 0;
}

}  // namespace

void JsonParser::skip_whitespace() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
    ++pos_;
  }
}

bool JsonParser::fail_at(std::size_t position, std::string_view message) {
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < position; ++i) {
    if (text_[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  error_ = std::string(message) + " at line " + std::to_string(line) + " column " +
           std::to_string(position - line_start);
  return false;
}

bool JsonParser::fail(std::string_view message) { return fail_at(pos_, message); }

// Steps one past the current character so that the column, counted from 1, names that character.
// The clamp keeps the position inside the text at its end.
bool JsonParser::fail_at_peek(std::string_view message) {
  return fail_at(std::min(pos_ + 1, text_.size()), message);
}

bool JsonParser::count_element() {
  // Counts before comparing, so exactly max_elements_ elements are accepted and the next one
  // fails.
  if (++elements_ <= max_elements_) return true;
  return fail_at_peek("more than " + std::to_string(max_elements_) + " elements");
}

// Expects a fresh out, because strings are appended to out.text and read_float gives a non-empty
// text a meaning of its own. depth is the number of containers already open around this value.
bool JsonParser::read_value(JsonValue& out, int depth) {
  skip_whitespace();
  if (at_end()) return fail("EOF while parsing a value");
  const char c = peek();
  switch (c) {
    case '{':
    case '[':
      // Refuses a container before entering it, so the recursion cannot go deeper than kMaxNesting
      // containers.
      if (depth + 1 > kMaxNesting) return fail_at_peek("recursion limit exceeded");
      return c == '{' ? read_object(out, depth + 1) : read_array(out, depth + 1);
    case '"':
      out.kind = JsonValue::Kind::String;
      return read_string(out.text);
    case 't': return read_literal("true", out);
    case 'f': return read_literal("false", out);
    case 'n': return read_literal("null", out);
    default:
      if (c == '-' || is_digit(c)) return read_number(out);
      return fail_at_peek("expected value");
  }
}

// Compares letter by letter so that an error names the first wrong one: "trux" fails at column 4.
// What follows the word is left to the caller.
bool JsonParser::read_literal(std::string_view word, JsonValue& out) {
  for (const char expected : word) {
    if (at_end()) return fail("EOF while parsing a value");
    if (peek() != expected) return fail_at_peek("expected ident");
    ++pos_;
  }
  if (word == "null") {
    out.kind = JsonValue::Kind::Null;
  } else {
    out.kind = JsonValue::Kind::Bool;
    out.boolean = word == "true";
  }
  return true;
}

bool JsonParser::read_object(JsonValue& out, int depth) {
  out.kind = JsonValue::Kind::Object;
  return read_members([](const std::string&) { return true; },
                      [&](std::string&& key) {
                        // The member is added first and its value is then read in place, which
                        // avoids a copy. A repeated key is not merged with an earlier one here.
                        out.members.push_back(JsonMember{std::move(key), {}});
                        return read_value(out.members.back().value, depth);
                      });
}

bool JsonParser::read_array(JsonValue& out, int depth) {
  out.kind = JsonValue::Kind::Array;
  return read_elements([&](std::size_t) {
    out.elements.emplace_back();
    return read_value(out.elements.back(), depth);
  });
}

bool JsonParser::read_hex4(unsigned& code) {
  code = 0;
  for (int i = 0; i < 4; ++i) {
    if (at_end()) return fail("EOF while parsing a string");
    const int digit = hex_value(peek());
    if (digit < 0) return fail_at_peek("invalid escape");
    ++pos_;
    code = code * 16 + static_cast<unsigned>(digit);
  }
  return true;
}

// Starts behind the backslash, which read_string has already consumed.
bool JsonParser::read_escape(std::string& out) {
  if (at_end()) return fail("EOF while parsing a string");
  const char c = peek();
  ++pos_;
  switch (c) {
    case '"': out += '"'; return true;
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'u': break;
    default: return fail("invalid escape");
  }
  unsigned code = 0;
  if (!read_hex4(code)) return false;
  // A trailing surrogate cannot stand first, and encoding it alone would give invalid UTF-8.
  if (code >= 0xDC00 && code <= 0xDFFF) return fail("lone leading surrogate in hex escape");
  if (code >= 0xD800 && code <= 0xDBFF) {
    // Both characters of the next escape must exist before they are read, hence the test of pos_ +
    // 1.
    if (pos_ + 1 >= text_.size() || text_[pos_] != '\\' || text_[pos_ + 1] != 'u') {
      return fail("unexpected end of hex escape");
    }
    pos_ += 2;
    unsigned low = 0;
    if (!read_hex4(low)) return false;
    if (low < 0xDC00 || low > 0xDFFF) return fail("lone leading surrogate in hex escape");
    // Joins the two halves, each carrying 10 bits: D83D and DE00 give 10000 + F400 + 200 = 1F600
    // in hexadecimal.
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  append_utf8(out, code);
  return true;
}

// Copies stretches of ordinary characters in one go and stops only at a quote, a backslash or a
// control character.
bool JsonParser::read_string(std::string& out) {
  ++pos_;  // opening quote
  while (true) {
    const std::size_t run = pos_;
    while (pos_ < text_.size()) {
      // The cast matters where char is signed: bytes of 0x80 and above would be negative there and
      // pass for control characters.
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"' || c == '\\' || c < 0x20) break;
      ++pos_;
    }
    out.append(text_.substr(run, pos_ - run));
    if (at_end()) return fail("EOF while parsing a string");
    const char c = peek();
    if (c == '"') {
      ++pos_;
      return true;
    }
    if (c != '\\') return fail_at_peek("control character (\\u0000-\\u001F) found while parsing a string");
    ++pos_;
    if (!read_escape(out)) return false;
  }
}

bool JsonParser::read_number(JsonValue& out) {
  const std::size_t start = pos_;
  const bool negative = peek() == '-';
  if (negative) ++pos_;
  if (at_end()) return fail("EOF while parsing a value");
  if (peek() == '0') {
    // A leading zero must be the whole integer part, so 0.5 is accepted and 01 is not.
    ++pos_;
    if (!at_end() && is_digit(peek())) return fail_at_peek("invalid number");
  } else if (is_digit(peek())) {
    while (!at_end() && is_digit(peek())) ++pos_;
  } else {
    return fail_at_peek("invalid number");
  }
  const std::size_t integer_end = pos_;
  bool is_float = false;
  // Both a decimal point and an exponent mark need at least one digit after them, so "1." and "1e"
  // fail.
  const auto digits_after_mark = [&]() {
    if (at_end()) return fail("EOF while parsing a value");
    if (!is_digit(peek())) return fail_at_peek("invalid number");
    while (!at_end() && is_digit(peek())) ++pos_;
    return true;
  };
  if (!at_end() && peek() == '.') {
    ++pos_;
    is_float = true;
    if (!digits_after_mark()) return false;
  }
  if (!at_end() && (peek() == 'e' || peek() == 'E')) {
    ++pos_;
    is_float = true;
    if (!at_end() && (peek() == '+' || peek() == '-')) ++pos_;
    if (!digits_after_mark()) return false;
  }
  const std::string_view number = text_.substr(start, pos_ - start);
  if (!is_float) {
    std::uint64_t magnitude = 0;
    // Skips the minus sign because from_chars reads an unsigned magnitude here.
    const char* first = text_.data() + start + (negative ? 1 : 0);
    const auto [end, ec] = std::from_chars(first, text_.data() + integer_end, magnitude);
    if (ec == std::errc() && end == text_.data() + integer_end) {
      if (!negative) {
        out.kind = JsonValue::Kind::Unsigned;
        out.unsigned_value = magnitude;
        return true;
      }
      // Zero is left out so that -0 goes on to become the float -0.0. The upper bound 2^63 is the
      // magnitude of the smallest 64-bit signed integer.
      if (magnitude >= 1 && magnitude <= (std::uint64_t{1} << 63)) {
        out.kind = JsonValue::Kind::Negative;
        // Negating as unsigned wraps instead of overflowing: 0 - 5 is 2^64 - 5, which converts to
        // -5, and 2^63 also converts correctly.
        out.negative_value = static_cast<std::int64_t>(0 - magnitude);
        return true;
      }
    }
    // An integer beyond 64 bits reads as a float that keeps its exact digits
    // (-0 is no such integer: it stays the float -0.0).
    if (ec != std::errc() || magnitude != 0) {
      // The total runs over all such integers, so many moderately long ones can reach the limit
      // too.
      long_integer_digits_ += integer_end - start;
      if (long_integer_digits_ > kMaxLongIntegerDigits) {
        return fail("more than " + std::to_string(kMaxLongIntegerDigits) + " digits of integers beyond 64 bits");
      }
      out.text = number;
    }
  }
  return read_float(number, negative, out);
}

bool JsonParser::read_float(std::string_view number, bool negative, JsonValue& out) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A non-empty out.text marks an integer that kept its digits. An integer of 400 digits therefore
  // succeeds as infinity plus text, while 1e400, which has no kept text, fails below.
  if (!out.text.empty() && (ec == std::errc::result_out_of_range || std::isinf(value))) {
    // An integer past the float range: its digits are what counts, the
    // float value is the infinity of its sign.
    value = negative ? -HUGE_VAL : HUGE_VAL;
  } else if (ec == std::errc::result_out_of_range) {
    // from_chars reports the same error for too large and too tiny numbers. Only the large ones
    // are refused, and -1e-400 becomes -0.0.
    if (is_beyond_largest(number)) return fail("number out of range");
    value = negative ? -0.0 : 0.0;
  } else if (ec != std::errc() || std::isinf(value)) {
    return fail("number out of range");
  }
  out.kind = JsonValue::Kind::Float;
  out.float_value = value;
  return true;
}

}  // namespace quorvane::formatter
