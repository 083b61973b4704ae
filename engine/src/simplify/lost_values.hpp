#pragma once
// Values of functions that the doubles lose. A function of exact numbers
// whose Float is infinite, NaN, zero or below 1e-10 in magnitude
// (subnormals included) does not stand for its value: past the doubles
// the Float has lost the scale, and below 1e-10 the canonical sum and
// product would count it as zero although the value is not. Such a call
// stays exact, and its value is carried instead with a 64-bit exponent
// (core/wide_float.hpp), so that the products, quotients, powers and sums
// that bring it back within the doubles still give their Floats.
#include <optional>
#include <span>

#include "core/expression.hpp"
#include "core/wide_float.hpp"

namespace quorvane::inline simplify {

// A Float that is lost: infinite, NaN, or below 1e-10 in magnitude (zero
// and the subnormals included), the size under which a Float counts as
// zero.
bool is_lost_float(double v) noexcept;

// Whether `value`, the dispatch's value of a call with these arguments,
// is a lost Float of exact arguments (no Float anywhere in them).
bool is_lost_call_value(const Expression& value, std::span<const Expression> args);

// Whether `e` is a call of exact number arguments: the only calls whose
// value can be lost.
bool is_exact_number_call(const Expression& e);

// The value of a call of exact number arguments whose dispatch value is
// lost, with a wide exponent: from the function's behaviour at the
// extremes where it is known (exp of any argument within ±2^50, sinh and
// cosh through it, erfc of a positive one, sin, tan, sinh, tanh, erf,
// arcsin, arctan of tiny arguments, csc and cot as their reciprocals),
// otherwise the Float itself where it is a normal double. None for every
// other call.
std::optional<WideFloat> lost_call_value(const Expression& call);

// A number with a wide exponent, to within a unit of its last bit; none
// for an infinite or NaN Float, a rational with a zero denominator and
// any other node.
std::optional<WideFloat> wide_number(const Expression& number);

}  // namespace quorvane::simplify
