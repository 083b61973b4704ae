#pragma once
// What multiplying out a product or a power would build, estimated from
// the tree before any of it is built: the product of 10,000 linear factors
// is a sum of 10,001 terms whose coefficients reach 10^35,000, far past
// what one call may spend, and is left whole before its first step.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Bits of the expanded form of one product, power or sum beyond which it
// is not multiplied out: its terms times the bits of its coefficients.
inline constexpr double kMaxExpandedBits = 1 << 25;

// Bits of the expanded forms of all the products and powers one outermost
// expansion multiplies out: a sum of many large products is bounded as a
// whole.
inline constexpr double kMaxExpansionCallBits = 2.0 * kMaxExpandedBits;

// An upper bound on the bits of e multiplied out, read bottom-up from its
// nodes: the terms of a product are at most the product of its factors'
// term counts, and at most (D + 1)^v for a total degree D in v atoms
// (symbols and any part that expansion keeps whole, such as a call or a
// power past the expanded exponents); the sum of the absolute values of
// the coefficients is at most the product of the factors' sums; numbers
// count the bits of their numerators and denominators. A tree that shares
// its subtrees costs its distinct nodes. Runs on a stack that fits e.
double expanded_bits_bound(const Expression& e);

// The budget of one outermost expansion on this thread, open while an
// object of this class lives; expansions made within it (a simplification
// inside an expansion that expands again) draw on the same budget, and
// share its estimates of the nodes met.
class ExpansionBudget {
 public:
  ExpansionBudget();
  ~ExpansionBudget();
  ExpansionBudget(const ExpansionBudget&) = delete;
  ExpansionBudget& operator=(const ExpansionBudget&) = delete;

 private:
  bool owner_;
};

// Whether the sum, product or power e is not multiplied out: its estimate
// passes kMaxExpandedBits or what is left of the open budget. Otherwise
// the estimate is charged to the budget.
bool exceeds_expansion_size(const Expression& e);

}  // namespace quorvane::simplify
