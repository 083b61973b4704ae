#pragma once
// The size of the big numbers an expression holds, in 64-bit words: what
// arithmetic on the expression reads, where its node count says little
// (a number past the exact size bound stays a separate term or factor, so
// a tree of few nodes may hold megabytes of digits).
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline core {

// The words of the big integers and rationals of e, each distinct compound
// node walked once, a denominator word counting eight (a division by it
// takes gcds). Machine integers and floats count nothing.
std::uint64_t big_number_words(const Expression& e);

// The words of e alone when it is a big integer or rational, counted as
// above; zero for anything else.
std::uint64_t number_words(const Expression& e);

}  // namespace quorvane::core
