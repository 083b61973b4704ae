/*
 * Turns script text into symbol expressions, either one name as given or several names from one
 * string. A colon anywhere sends the string to the numbered range form, and without one it is read
 * as a separated list. Both forms cut the text with the same splitter into views of the caller's
 * string, so that string must outlive the work. Bad input comes back as an invalid-argument
 * result.
 */
#include "functions/symbol_functions.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/unicode_properties.hpp"
#include "core/utf8.hpp"
#include "operations/limits.hpp"

namespace quorvane_node::symbol_functions {
namespace {

using quorvane::Expression;

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// Callers can thus count separators from the number of pieces.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // The end test comes first so that text[i] is not read past the end; that extra pass also
    // pushes the last piece.
    if (i == text.size() || text[i] == separator) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return pieces;
}

// An optional single '+', then one or more ASCII digits, below 2^64.
std::optional<std::uint64_t> read_unsigned(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  // Catches both an empty text and a lone '+'.
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // 18446744073709551615 still fits; a last digit of 6 overflows in the addition and gives no
    // value.
    if (__builtin_mul_overflow(value, 10u, &value) || __builtin_add_overflow(value, static_cast<unsigned>(c - '0'), &value)) {
      return std::nullopt;
    }
  }
  return value;
}

// The byte offset of the first number character of the text (a digit, a
// letter-like or another number), or its size.
std::size_t first_number_offset(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    if (quorvane::is_number_category(quorvane::next_code_point(text, pos))) return at;
  }
  return text.size();
}

// The text without the white space (Unicode's White_Space) at either end.
std::string_view trim_white_space(std::string_view text) {
  // These starting values leave begin at or above end when no other character is met, which yields
  // the empty view.
  std::size_t begin = text.size();
  std::size_t end = 0;
  quorvane::for_each_code_point(text, [&](std::int32_t c, std::size_t start, std::size_t length) {
    if (quorvane::is_white_space(c)) return;
    begin = std::min(begin, start);
    end = start + length;
  });
  return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

JsResult<std::vector<Expression>> range(std::string_view text) {
  const auto pieces = split(text, ':');
  if (pieces.size() != 2) return invalid_arg("Range syntax must be 'prefix:count' (e.g., 'x0:3')");
  const auto end = read_unsigned(pieces[1]);
  if (!end) return invalid_arg("Range end '" + std::string(pieces[1]) + "' must be a number");
  const std::string_view prefix = pieces[0];
  const std::size_t split_at = first_number_offset(prefix);
  const std::string_view name = prefix.substr(0, split_at);
  // A prefix without a number starts at 0, so "x:3" equals "x0:3", and "x2:5" makes x2, x3 and x4.
  const std::uint64_t start = read_unsigned(prefix.substr(split_at)).value_or(0);
  std::vector<Expression> out;
  // Must precede the subtraction, which would wrap for unsigned values. "x3:3" gives an empty
  // array, not an error.
  if (start >= *end) return out;
  if (*end - start > kMaxSymbolRange) {
    return invalid_arg("Range of " + std::to_string(*end - start) + " symbols exceeds the limit of " +
                       std::to_string(kMaxSymbolRange));
  }
  out.reserve(*end - start);
  for (std::uint64_t k = start; k < *end; ++k) out.push_back(Expression::symbol(std::string(name) + std::to_string(k)));
  return out;
}

JsResult<std::vector<Expression>> list(std::string_view text) {
  // One comma makes spaces part of the names: "a b, c" gives "a b" and "c".
  const char separator = text.find(',') != std::string_view::npos ? ',' : ' ';
  std::vector<Expression> out;
  for (std::string_view piece : split(text, separator)) {
    piece = trim_white_space(piece);
    if (!piece.empty()) out.push_back(Expression::symbol(piece));
  }
  if (out.empty()) return invalid_arg("No symbol names provided - input string is empty or contains only whitespace");
  return out;
}

}  // namespace

quorvane::Expression symbol(const std::string& name) { return quorvane::Expression::symbol(name); }

JsResult<std::vector<quorvane::Expression>> symbols(const std::string& names) {
  if (names.find(':') != std::string::npos) return range(names);
  return list(names);
}

}  // namespace quorvane_node::symbol_functions
