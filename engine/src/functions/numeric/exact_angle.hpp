#pragma once
// The circular functions of an exact angle (an Integer, a BigInteger or a
// Rational) to the last digits of a double. Rounding such an angle to a
// double first loses it: 10^23 as a double is off by millions of turns, and
// a rational's double carries a relative error that becomes an absolute one.
// The angle is reduced exactly instead, x = k·π/2 + r with |r| ≤ π/4, in
// fixed point with as many bits of π as the size of x asks plus guard bits,
// so that r is known to far more than 53 significant bits; sin r and cos r
// are then summed from their series in GMP floats, and the value follows
// from them and the quadrant k mod 4.
#include <cstdint>
#include <optional>

#include "core/number.hpp"

namespace quorvane::inline functions::numeric {

// Angles whose integer part is longer than this many bits (about 19,700
// decimal digits) are not reduced: their value is left unevaluated.
inline constexpr std::uint64_t kMaxExactAngleBits = std::uint64_t{1} << 16;

enum class CircularFunction { Sin, Cos, Tan, Sec, Csc, Cot };

// f(x) for an exact number x, correctly rounded (to within 2^-96 of a tie),
// past the double range too: the infinity of its sign above it, a subnormal
// or a zero below it;
// none for a Float, for csc and cot of 0, for an angle beyond
// kMaxExactAngleBits, and for one so close to a multiple of π/2 that
// thousands of guard bits do not fix r.
std::optional<double> exact_angle_value(CircularFunction f, const Number& x);

}  // namespace quorvane::functions::numeric
