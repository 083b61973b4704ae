#pragma once
// Shapes that the limit engine reads off an expression in t, for t > 0
// small: factors that stay bounded, and sums and powers of sums whose
// leading power of t can be taken out.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// sin, cos, tanh or arctan of an argument that is real for real t, and
// sums, products and positive Integer powers of such factors and numbers:
// bounded near the point whether or not it has a limit there.
bool is_bounded(const Expression& e, const Symbol& t);

// A sum each of whose terms is c·t^r, c free of t and r a number.
bool is_power_sum(const Expression& sum, const Symbol& t);

// A sum whose terms hold t^r with some r < 0 (r a number), as
// t^m·(sum·t^(−m)) with m the least r; nothing when no r is negative.
std::optional<Expression> least_power_outside(const Expression& sum, const Symbol& t);

// e rewritten for t > 0 so that each sum S of terms c·t^k (c free of t)
// under a root or a logarithm shows its leading power t^m: S^r (r a
// non-integer number) and sqrt(S) as t^(m·r)·(S·t^(−m))^r, ln(S) as
// m·ln(t) + ln(S·t^(−m)); also (t^k)^r as t^(k·r) and ln(t^k) as k·ln(t).
Expression take_out_leading_powers(const Expression& e, const Symbol& t);

}  // namespace quorvane::calculus
