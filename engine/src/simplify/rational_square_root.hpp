#pragma once
// The exact square root of a non-negative rational: a rational square gives
// its root; otherwise √(a/b) is written √(a·b)/b and square factors of
// primes up to 1000 come out, so that √(1/8) is (1/4)·2^(1/2). The power
// stays exact under simplification.
#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// q ≥ 0.
Expression rational_square_root(const mpq_class& q);

}  // namespace quorvane::simplify
