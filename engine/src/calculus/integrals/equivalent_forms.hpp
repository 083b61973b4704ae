#pragma once
// Equivalent readings of an integrand that the strategies may recognise
// when the written form escapes them: roots as fractional powers, powers
// of products and of powers multiplied out, sec, csc, cot and tan through
// sin and cos, and reciprocal powers of sin and cos as powers of csc and
// sec. Each reading is the same function of the variable.
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus::integrals {

// The distinct readings of e that differ from e, in the order: powers,
// sin and cos, sec and csc.
std::vector<Expression> equivalent_forms(const Expression& e);

// True when e calls tan, cot, sec or csc.
bool holds_tan_cot_sec_csc(const Expression& e);
// e with tan, cot, sec and csc written through sin and cos.
Expression through_sine_cosine(const Expression& e);

}  // namespace quorvane::calculus::integrals
