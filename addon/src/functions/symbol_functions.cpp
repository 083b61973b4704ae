#include "functions/symbol_functions.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "operations/limits.hpp"

namespace quorvane_node::symbol_functions {
namespace {

using quorvane::Expression;

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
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
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    if (__builtin_mul_overflow(value, 10u, &value) || __builtin_add_overflow(value, static_cast<unsigned>(c - '0'), &value)) {
      return std::nullopt;
    }
  }
  return value;
}

bool is_number_character(UChar32 c) {
  const auto category = u_charType(c);
  return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER || category == U_OTHER_NUMBER;
}

// The byte offset of the first number character of the text, or its size.
std::size_t first_number_offset(std::string_view text) {
  std::int32_t i = 0;
  const auto length = static_cast<std::int32_t>(text.size());
  while (i < length) {
    const std::int32_t at = i;
    UChar32 c;
    U8_NEXT(text.data(), i, length, c);
    if (c >= 0 && is_number_character(c)) return static_cast<std::size_t>(at);
  }
  return text.size();
}

std::string_view trim_white_space(std::string_view text) {
  auto length = static_cast<std::int32_t>(text.size());
  std::int32_t begin = 0;
  while (begin < length) {
    std::int32_t next = begin;
    UChar32 c;
    U8_NEXT(text.data(), next, length, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    begin = next;
  }
  std::int32_t end = length;
  while (end > begin) {
    std::int32_t previous = end;
    UChar32 c;
    U8_PREV(text.data(), 0, previous, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = previous;
  }
  return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

JsResult<std::vector<Expression>> range(std::string_view text) {
  const auto pieces = split(text, ':');
  if (pieces.size() != 2) return invalid_arg("Range syntax must be 'prefix:count' (e.g., 'x0:3')");
  const auto end = read_unsigned(pieces[1]);
  if (!end) return invalid_arg("Range end '" + std::string(pieces[1]) + "' must be a number");
  const std::string_view prefix = pieces[0];
  const std::size_t split_at = first_number_offset(prefix);
  const std::string_view name = prefix.substr(0, split_at);
  const std::uint64_t start = read_unsigned(prefix.substr(split_at)).value_or(0);
  std::vector<Expression> out;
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
