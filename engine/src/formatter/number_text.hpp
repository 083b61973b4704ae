#pragma once
#include <cstddef>
#include <string>

#include "core/number.hpp"

namespace quorvane::inline formatter {

// Appends a float as the shortest digits that read back as the same value,
// positional without exponent and without a decimal point for integral
// values ("2", "-0", "0.0000001"); "NaN", "inf" and "-inf" for the special
// values.
void append_positional_float(std::string& out, double value);

// Appends a float rounded to exactly `digits` places after the decimal
// point (no point when `digits` is 0); special values as above.
void append_fixed_float(std::string& out, double value, std::size_t digits);

// Appends the decimal text of an arbitrary-precision integer.
void append_decimal(std::string& out, const mpz_class& value);

// Appends the display text of a number: integers in decimal, floats
// positional, a rational as "numerator/denominator" or the numerator alone
// when the denominator is 1.
void append_number_display(std::string& out, const Number& number);
std::string number_display_text(const Number& number);

}  // namespace quorvane::formatter
