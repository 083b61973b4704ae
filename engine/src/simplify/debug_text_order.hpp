#pragma once
// The byte order of two expressions' debug texts, read from their trees
// without writing the texts, for the trees whose texts are known from their
// shape: numbers that are Integers, symbols, constants, sums, products,
// calls and powers.
#include <optional>

#include "core/expression.hpp"
#include "simplify/ordering.hpp"

namespace quorvane::inline simplify {

// The order of the debug texts of a and b, byte for byte with the shorter
// first on a common prefix, when it is read within a small number of
// nodes; none otherwise (the texts then decide).
std::optional<Ordering> debug_text_order(const Expression& a, const Expression& b) noexcept;

}  // namespace quorvane::simplify
