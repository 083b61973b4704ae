#pragma once
#include "core/math_error.hpp"

namespace quorvane::inline core {

// Replaces the named constants by their float values and evaluates every
// function call through the dispatch with numerically evaluated arguments.
// Exact numbers stay exact; sums, products and powers are rebuilt through
// the canonical constructors so that floats combine. A circular function
// of an exact angle holding π is reduced exactly instead
// (evaluate_exact_pi_angle), so that a large multiple of π keeps its
// value. A call of exact arguments whose Float is lost stays exact, and
// what such calls bring back within the doubles is its Float, as in
// evaluate. The only error raised here is DivisionByZero for a zero base
// under a negative number exponent.
MathResult<Expression> eval_numeric(const Expression& e);

// Strictly below zero (-0.0 and NaN are not).
bool is_number_negative(const Number& n);

}  // namespace quorvane::core
