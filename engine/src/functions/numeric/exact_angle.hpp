#pragma once
// The circular functions of an exact angle x + b·π (x and b exact
// rationals) to the last digits of a double. Rounding such an angle to a
// double first loses it: 10^23 as a double is off by millions of turns, a
// rational's double carries a relative error that becomes an absolute one,
// and so does π rounded before it is multiplied by a large b. The angle is
// reduced exactly instead: b modulo 2 exactly, then x + b·π = k·π/2 + r
// with |r| ≤ π/4, in fixed point with as many bits of π as the size of x
// asks plus guard bits, so that r is known to far more than 53 significant
// bits; sin r and cos r are then summed from their series in GMP floats,
// and the value follows from them and the quadrant k mod 4.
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

// f(x + pi_multiple·π), rounded alike; none at a pole (a multiple of π/2
// where the function's denominator vanishes) and where the above gives
// none. A whole b of any size costs only its reduction modulo 2.
std::optional<double> exact_angle_value(CircularFunction f, const mpq_class& x, const mpq_class& pi_multiple);

}  // namespace quorvane::functions::numeric
