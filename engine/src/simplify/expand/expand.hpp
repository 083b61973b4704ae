#pragma once
// Expansion: products of sums and small integer powers of sums multiplied
// out into flat canonical sums.
#include <cstddef>
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Powers with an Integer exponent up to this are multiplied out; larger
// ones stay powers.
inline constexpr std::int64_t kMaxExpandedExponent = 10;

// A distribution that would form more products than this leaves the product
// of its two operands undistributed.
inline constexpr std::size_t kMaxDistributedProducts = 250000;

// The expanded form of e. Sums, products, powers and the arguments of calls
// are expanded; other variants (relations, sets, matrices, complex values)
// are left as they are.
Expression expand(const Expression& e);

// The same expansion with every product distributed through the canonical
// constructors, one multiplication at a time: the definition that the
// polynomial path of `expand` reproduces tree for tree.
Expression expand_term_by_term(const Expression& e);

// left·right with both sides distributed over the terms of their sums, the
// left side's terms first; the operands are not expanded inside. Beyond
// kMaxDistributedProducts products, the canonical product left·right.
Expression distribute_multiply(const Expression& left, const Expression& right);

// e·e·…·e (`times` factors, at least one), formed from the left with
// distribute_multiply; the canonical power e^times when a step would pass
// kMaxDistributedProducts.
Expression multiply_out_power(const Expression& e, std::int64_t times);

}  // namespace quorvane::simplify
