#pragma once
// Square roots for the matrix algorithms. The simplifier keeps √25 as a
// power; norms, pivots and eigenvalues of exact matrices need the root
// taken: a non-negative rational loses its square factors (√(a/b) is
// written √(a·b)/b, and square factors of small primes come out).
#include "core/expression.hpp"

namespace quorvane::inline matrices {

// √e: exact for exact numbers (a negative one gives i·√|e|),
// simplify_power(e, 1/2) for anything else.
Expression square_root(const Expression& e);

}  // namespace quorvane::matrices
