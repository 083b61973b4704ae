#pragma once
// Whether the value of a limit is zero: shown by simplification, refuted
// by a numeric value clearly away from zero, or left open. A limit leans on
// this at every quotient, so "open" must never be read as either answer.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// Deeper values are left open.
inline constexpr std::uint32_t kMaxZeroTestDepth = 200;
// Values with more nodes than this are not expanded.
inline constexpr std::uint64_t kMaxExpandedNodes = 400;

enum class ZeroTest : std::uint8_t { Zero, Nonzero, Open };

// Zero when simplification, or simplification after expansion (also of the
// numerator over a common denominator with sin² written as 1 − cos²),
// gives zero; for a value without symbols that
// holds a Float, also when it evaluates within 1e-9 of zero.
// Nonzero when the value, with each symbol other than constants given a
// fixed sample value, evaluates to a number away from zero (a value with
// symbols then holds for almost every value of them). Open otherwise, also
// for a numeric value too small to tell from a zero left unsimplified.
ZeroTest test_zero(const Expression& value);

// Holds a Float somewhere in its sums, products, powers and calls.
bool holds_float(const Expression& e);

// The value of an expression without symbols as a float, its exact numbers
// read as floats; nothing when it is not a real number.
std::optional<double> float_value(const Expression& e);

}  // namespace quorvane::calculus
