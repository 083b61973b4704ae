#pragma once
// The size of a tree as its writers see it: every node counted as often as
// it occurs, although shared subtrees are stored once.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline core {

// The largest unshared size of a tree that the bindings hand to work and
// that a whole debug text is written for: the node bound of the writers.
inline constexpr std::uint64_t kMaxUnsharedNodes = std::uint64_t{1} << 24;

// The number of nodes of e counted without sharing, or `cap` when there are
// at least that many. Read from the root below 2^32 - 1 nodes; beyond, it
// costs the distinct nodes of e, so a tree that shares its subtrees (and
// stands for far more nodes than memory could hold) is measured at once.
std::uint64_t unshared_node_count(const Expression& e, std::uint64_t cap);

// A weight of one node, not counting its children.
using OccurrenceWeight = std::uint64_t (*)(const Expression&);

// The sum of weight over the nodes of e counted without sharing, or `cap`
// when it reaches that; costs the distinct nodes of e.
std::uint64_t unshared_total(const Expression& e, std::uint64_t cap, OccurrenceWeight weight);

}  // namespace quorvane::core
