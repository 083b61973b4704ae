#pragma once
// Equivalent readings of an integrand that the strategies may recognise
// when the written form escapes them: roots as fractional powers, powers
// of products and of powers multiplied out, sec, csc, cot and tan through
// sin and cos, reciprocal powers of sin and cos as powers of csc and sec;
// and two regroupings, products of exponentials as one exponential
// (1/exp(u) as exp(−u)) and, for linearity, products multiplied out over
// their sum factors, to be integrated term by term. Each reading is the
// same function of the variable.
#include <optional>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus::integrals {

// The distinct readings of e that differ from e, in the order: powers,
// sin and cos, sec and csc.
std::vector<Expression> equivalent_forms(const Expression& e);

// e with the exponentials of each product combined, exp(a)·exp(b) as
// exp(a + b), and exp(u)^n as exp(n·u) for an Integer n; none when nothing
// combines. Each combination leaves fewer exponential factors and powers,
// so the reading of its result combines nothing more.
std::optional<Expression> exponentials_combined(const Expression& e);

// The sum that e's products make when multiplied out over their sum
// factors, exponentials combined in each term; none when that is no sum,
// or when it would form more products than an integrand may have nodes.
// Its terms hold no sum factor, so they are never multiplied out again.
std::optional<Expression> multiplied_out(const Expression& e, const Symbol& x);

// True when e calls tan, cot, sec or csc.
bool holds_tan_cot_sec_csc(const Expression& e);
// e with tan, cot, sec and csc written through sin and cos.
Expression through_sine_cosine(const Expression& e);

}  // namespace quorvane::calculus::integrals
