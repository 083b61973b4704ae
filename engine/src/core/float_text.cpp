/*
 * Lets std::to_chars produce the shortest round-trip digits in scientific form, then lays the same
 * digits out again in positional or exponential style. NaN, the infinities and the sign are dealt
 * with first, so the layout steps see only finite values without a sign.
 */
#include "core/float_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quorvane::inline core {

void append_float_text(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-inf" : "inf";
    return;
  }
  // The sign bit is tested because -0.0 < 0 is false; negative zero gives "-0.0".
  if (std::signbit(value)) {
    out += '-';
    value = -value;
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  // buf holds "d[.ddd]e[+-]XX": split the digits from the exponent.
  std::string digits;
  char* p = buf;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  const int exponent = std::atoi(std::string(static_cast<const char*>(p + 1), static_cast<const char*>(res.ptr)).c_str());

  if (value == 0.0 || (value >= 1e-4 && value < 1e16)) {
    if (value == 0.0) {
      out += "0.0";
    } else if (exponent >= 0) {
      // 1500.0 has digits "15" and exponent 3, so two zeros pad it to "1500.0"; 12.5 has "125" and
      // exponent 1, giving "12.5".
      const std::size_t int_len = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= int_len) {
        out += digits;
        out.append(int_len - digits.size(), '0');
        out += ".0";
      } else {
        out.append(digits, 0, int_len);
        out += '.';
        out.append(digits, int_len, std::string::npos);
      }
    } else {
      out += "0.";
      // For 0.00015 the exponent is -4, so three zeros precede "15".
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    }
    return;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out.append(digits, 1, std::string::npos);
  }
  out += 'e';
  out += std::to_string(exponent);
}

std::string float_text(double value) {
  std::string out;
  append_float_text(out, value);
  return out;
}

}  // namespace quorvane::core
