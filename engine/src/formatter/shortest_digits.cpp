/*
 * Splits the shortest scientific text of a float into bare digits and the position of its decimal
 * point.
 */
#include "formatter/shortest_digits.hpp"

#include <charconv>
#include <cmath>

namespace quorvane::inline formatter {

ShortestDigits shortest_digits(double magnitude) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(magnitude), std::chars_format::scientific);
  // buf holds "d[.ddd]e[+-]XX".
  ShortestDigits out{{}, 0};
  const char* p = buf;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p != '.') out.digits += *p;
  }
  int exponent = 0;
  const char* q = p + 1;
  // from_chars accepts a minus sign but not a plus.
  if (q < res.ptr && *q == '+') ++q;
  std::from_chars(q, res.ptr, exponent);
  // The point is counted from before the first digit: 123.45 prints as 1.2345e+02, giving digits
  // 12345 and point 3.
  out.point = exponent + 1;
  return out;
}

}  // namespace quorvane::formatter
