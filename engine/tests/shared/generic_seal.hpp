#pragma once
// Whether the sums, products and powers of a tree carry the fields that
// the generic seal gives a node of the same children: depth, unshared
// size, hash and the flags the orderings and the commutativity read. For
// builders that seal their nodes with fields worked out from the parts.
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "core/expression.hpp"
#include "core/nodes.hpp"

namespace test_support {

inline ::testing::AssertionResult sealed_as_generic(const quorvane::Expression& root) {
  using quorvane::Expression;
  std::vector<const Expression*> stack{&root};
  std::unordered_set<const void*> seen;
  while (!stack.empty()) {
    const Expression& e = *stack.back();
    stack.pop_back();
    if (!e.is_compound() || e.holds_dense_terms() || !seen.insert(e.node_for_equality()).second) continue;
    Expression generic;
    if (e.is_add() || e.is_mul()) {
      std::vector<Expression> items(e.operands().begin(), e.operands().end());
      generic = e.is_add() ? Expression::raw_add(std::move(items)) : Expression::raw_mul(std::move(items));
    } else if (e.is_pow()) {
      generic = Expression::raw_pow(e.base(), e.exponent());
    } else {
      continue;
    }
    const auto& a = *e.node_for_equality();
    const auto& b = *generic.node_for_equality();
    if (e.hash() != generic.hash() || a.depth != b.depth || a.unshared_size != b.unshared_size ||
        a.noncommutative != b.noncommutative || a.inexact_compared_number != b.inexact_compared_number ||
        a.reaches_exact_number_call != b.reaches_exact_number_call || a.exact_number_call != b.exact_number_call ||
        e.fmt_debug() != generic.fmt_debug())
      return ::testing::AssertionFailure() << "node sealed otherwise than the generic seal: " << e.fmt_debug();
    if (e.is_pow()) {
      stack.push_back(&e.base());
      stack.push_back(&e.exponent());
    } else {
      for (const Expression& c : e.operands()) stack.push_back(&c);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
