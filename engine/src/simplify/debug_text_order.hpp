#pragma once
// The byte order of two expressions' debug texts, read from their trees
// without writing the texts: sums, products, sets, calls and powers are
// read element by element, so a comparison stops at the first difference
// however deep the trees are; the other kinds, and names and numbers whose
// texts are not known from their values, are compared by their own texts
// alone. Debug texts are self-delimiting (no complete text is a proper
// prefix of another), so two subtrees whose texts differ differ within
// both, and their order is that of the whole texts.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"
#include "simplify/ordering.hpp"

namespace quorvane::inline simplify {

// The units one comparison may read: a node read side by side counts one,
// a byte of a subtree's own text one. Past them the whole texts decide,
// whose writing stops at the debug-text bound.
inline constexpr std::uint64_t kTextOrderWork = std::uint64_t{1} << 24;

// The order of the debug texts of a and b, byte for byte with the shorter
// first on a common prefix, when it is read within kTextOrderWork units;
// none otherwise (the texts then decide).
std::optional<Ordering> debug_text_order(const Expression& a, const Expression& b);

// The order of the debug texts of two machine Integers, read from their
// values.
Ordering integer_text_order(std::int64_t x, std::int64_t y) noexcept;

}  // namespace quorvane::simplify
