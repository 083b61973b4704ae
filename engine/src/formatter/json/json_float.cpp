/*
 * Writes a finite double as JSON text, picking positional or exponential notation from the place
 * of the decimal point.
 */
#include "formatter/json/json_float.hpp"

#include <cmath>

#include "formatter/shortest_digits.hpp"

namespace quorvane::inline formatter {

void append_json_float(std::string& out, double value) {
  // signbit also catches negative zero, which a comparison with 0 would miss.
  if (std::signbit(value)) out += '-';
  if (value == 0.0) {
    out += "0.0";
    return;
  }
  // The value is 0.DIGITS times ten to the power of point: 1.5 has the digits 15 and point 1.
  const ShortestDigits d = shortest_digits(value);
  const auto n = static_cast<int>(d.digits.size());
  const int p = d.point;
  if (n <= p && p <= 16) {
    out += d.digits;
    out.append(static_cast<std::size_t>(p - n), '0');
    out += ".0";
  } else if (0 < p && p <= 16) {
    out.append(d.digits, 0, static_cast<std::size_t>(p));
    out += '.';
    out.append(d.digits, static_cast<std::size_t>(p), std::string::npos);
  } else if (-5 < p && p <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-p), '0');
    out += d.digits;
  } else {
    // 1.5e-7 has point -6, so the exponent printed is -7.
    out += d.digits[0];
    if (n > 1) {
      out += '.';
      out.append(d.digits, 1, std::string::npos);
    }
    out += 'e';
    out += std::to_string(p - 1);
  }
}

}  // namespace quorvane::formatter
