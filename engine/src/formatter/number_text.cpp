/*
 * Writes numbers as decimal text by appending to a string the caller supplies. A number is
 * dispatched on its kind, with floats laid out from their shortest digits and big integers and
 * rationals converted by GMP. Both float layouts first hand NaN and the infinities to a shared
 * helper, which reports whether it wrote the text.
 */
#include "formatter/number_text.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include "formatter/shortest_digits.hpp"

namespace quorvane::inline formatter {

namespace {

bool append_special_float(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
    return true;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-inf" : "inf";
    return true;
  }
  return false;
}

}  // namespace

void append_positional_float(std::string& out, double value) {
  if (append_special_float(out, value)) return;
  // signbit also sees the sign of -0.0, which a test for value < 0 would miss.
  if (std::signbit(value)) out += '-';
  if (value == 0.0) {
    out += '0';
    return;
  }
  const ShortestDigits d = shortest_digits(value);
  const auto n = static_cast<int>(d.digits.size());
  // point counts the digits ahead of the decimal point: 5 with point -1 gives 0.05, 12 with point
  // 4 gives 1200, and 125 with point 2 gives 12.5.
  if (d.point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.point), '0');
    out += d.digits;
  } else if (d.point >= n) {
    out += d.digits;
    out.append(static_cast<std::size_t>(d.point - n), '0');
  } else {
    out.append(d.digits, 0, static_cast<std::size_t>(d.point));
    out += '.';
    out.append(d.digits, static_cast<std::size_t>(d.point), std::string::npos);
  }
}

void append_fixed_float(std::string& out, double value, std::size_t digits) {
  if (append_special_float(out, value)) return;
  // The integral part of a finite double has at most 309 digits.
  std::vector<char> buf(digits + 400);
  // The spare 400 bytes cover the integral digits, a sign and the point, so the conversion fits
  // and res.ptr marks its end.
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed,
                                 static_cast<int>(digits));
  out.append(buf.data(), res.ptr);
}

void append_decimal(std::string& out, const mpz_class& value) { out += value.get_str(10); }

void append_number_display(std::string& out, const Number& number) {
  switch (number.kind()) {
    case NumberKind::Integer: out += std::to_string(number.integer_value()); return;
    case NumberKind::Float: append_positional_float(out, number.float_value()); return;
    case NumberKind::BigInteger: append_decimal(out, number.big_integer_value()); return;
    case NumberKind::Rational: {
      const mpq_class& q = number.rational_value();
      append_decimal(out, q.get_num());
      if (q.get_den() != 1) {
        out += '/';
        append_decimal(out, q.get_den());
      }
      return;
    }
  }
}

std::string number_display_text(const Number& number) {
  std::string out;
  append_number_display(out, number);
  return out;
}

}  // namespace quorvane::formatter
