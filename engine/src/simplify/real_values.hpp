#pragma once
// Which expressions are real for every real value of their symbols: the
// test behind rewrites that hold for real operands only, such as
// multiplying the exponents of a power of a power.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// True when e is shown to be real wherever it is defined, reading scalar
// symbols as real: real numbers and constants, sums and products of such,
// integer powers of such and real powers of a positive base, and a few
// functions that map reals to reals. False where that is not shown (the
// imaginary unit, complex values, other functions, very large trees).
bool is_real_valued(const Expression& e);

// One of the positive real constants: e, pi, the golden ratio, Euler's and
// the tribonacci constant.
bool is_positive_constant(const Expression& e);

// A number above zero, or one of the positive real constants.
bool is_positive_number_or_constant(const Expression& e);

}  // namespace quorvane::simplify
