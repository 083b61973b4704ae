#pragma once
// Zero detection: cancelling terms of sums and zero factors of products,
// beyond what the canonical constructors combine.
#include <cstddef>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Sums with more terms than this skip the search for cancelling pairs (the
// like-term and integer-multiple tests still run).
inline constexpr std::size_t kMaxPairSearchTerms = 256;
// The pair search examines at most this many remaining sums per call.
inline constexpr std::size_t kMaxPairSearchSteps = 4096;

// True when a zero pattern was found; false only means none was found.
bool detect_zero_patterns(const Expression& e);

// Whether b = −a: two Integers, a symbol and (−1)·symbol, or two products
// whose factors other than −1 agree (as multisets for commutative factors,
// in order otherwise) with an odd number of −1 factors between them.
bool are_additive_inverses(const Expression& a, const Expression& b);

}  // namespace quorvane::simplify
