/*
 * Differentiates an expression repeatedly while bounding both the size of the results and the
 * work. compute tries plain_rounds first and then, with a fresh budget, either Leibniz's rule or
 * rounds of next_derivative. sequence keeps the orders it passes through, by way of
 * derivatives_within. The size checks rest on distinct_size, whose word count is also charged to
 * the budget.
 */
#include "calculus/derivatives/higher_order.hpp"

#include <algorithm>
#include <unordered_set>

#include "calculus/derivatives/collected_terms.hpp"
#include "calculus/derivatives/derivative.hpp"
#include "calculus/derivatives/leibniz.hpp"
#include "core/big_number_words.hpp"
#include "core/tree_walk.hpp"

namespace quorvane::inline calculus {

DistinctSize distinct_size(const Expression& e, std::uint64_t limit) {
  std::unordered_set<const void*> seen;
  DistinctSize size;
  std::uint64_t leaves = 0;
  walk_tree(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
    if (!node->is_compound()) {
      // Leaves count at each visit, compound nodes once by address. In a·b + a·b with one shared
      // product, the sum and the product give 2 and the leaves a and b another 2, because children
      // are pushed only on the first visit of their parent.
      ++leaves;
      size.words += number_words(*node);
    } else if (seen.insert(node->node_for_equality()).second) {
      push_arithmetic_children(*node, stack, /*with_sets=*/true);
    }
    // The walk goes on while the count is at most limit, so the count can end above it, which is
    // how callers recognise an expression that is too large.
    return seen.size() + leaves <= limit;
  });
  size.nodes = seen.size() + leaves;
  return size;
}

std::uint64_t distinct_node_count(const Expression& e, std::uint64_t limit) { return distinct_size(e, limit).nodes; }

bool within_derivative_bounds(const Expression& e, DifferentiationBudget& budget) {
  const DistinctSize size = distinct_size(e, kMaxDerivativeNodes);
  // The words are spent only when the node cap holds, since && stops at a false left side.
  return size.nodes <= kMaxDerivativeNodes && budget.spend(size.words);
}

std::optional<Expression> next_derivative(const Expression& previous, const Symbol& variable,
                                          DifferentiationBudget& budget) {
  auto next = derivative_within(previous, variable, budget);
  if (!next) return std::nullopt;
  // The same budget pays for differentiating, for collecting and for the words of the result; a
  // refusal at any of the three refuses the order.
  auto collected = collect_terms(next->simplify(), budget);
  if (!collected || !within_derivative_bounds(*collected, budget)) return std::nullopt;
  return collected;
}

std::vector<Expression> derivatives_within(const Expression& e, const Symbol& variable, std::uint64_t n,
                                           DifferentiationBudget& budget) {
  std::vector<Expression> orders{e};
  // The reservation stops at 1025 entries, so a huge n takes no memory up front for a list that
  // may end early.
  orders.reserve(std::min<std::uint64_t>(n, 1024) + 1);
  while (orders.size() <= n) {
    const Expression& previous = orders.back();
    // Zero stays zero, so the remaining entries are copies that spend no work. previous refers
    // into orders and may dangle after a push_back, so it must not be read past one.
    if (previous.is_integer(0)) {
      orders.push_back(previous);
      continue;
    }
    auto next = next_derivative(previous, variable, budget);
    if (!next) break;
    orders.push_back(*std::move(next));
  }
  return orders;
}

std::vector<Expression> HigherOrderDerivatives::sequence(const Expression& e, const Symbol& variable,
                                                         std::uint32_t n) {
  DifferentiationBudget budget(kMaxDifferentiationWork);
  return derivatives_within(e, variable, n, budget);
}

namespace {

// n rounds of simplify(derivative), each from the one before, within one
// budget; none when the budget runs out or an order that is to be
// differentiated again passes kMaxDerivativeNodes. A zero order ends the
// rounds: every later one is zero too.
std::optional<Expression> plain_rounds(const Expression& e, const Symbol& variable, std::uint32_t n) {
  DifferentiationBudget budget(kMaxDifferentiationWork);
  Expression current = e;
  for (std::uint32_t k = 1; k <= n && !current.is_integer(0); ++k) {
    auto next = derivative_within(current, variable, budget);
    if (!next) return std::nullopt;
    current = next->simplify();
    if (k < n && !within_derivative_bounds(current, budget)) return std::nullopt;
  }
  return current;
}

}  // namespace

Expression HigherOrderDerivatives::compute(const Expression& e, const Symbol& variable, std::uint32_t n) {
  if (n == 0) return e;
  if (auto plain = plain_rounds(e, variable, n)) return *std::move(plain);
  // Orders the plain rounds refuse: Leibniz's rule or collected orders,
  // whose results stay the size of the answer.
  DifferentiationBudget budget(kMaxDifferentiationWork);
  if (auto split = split_polynomial_factor(e, variable)) {
    // A refusal by Leibniz's rule is final: the collected rounds below run only for expressions
    // that have no split.
    auto result = leibniz_derivative(*split, variable, n, budget);
    return result ? *std::move(result) : Expression::derivative(e, variable, n);
  }
  Expression current = e;
  for (std::uint32_t k = 1; k <= n && !current.is_integer(0); ++k) {
    auto next = next_derivative(current, variable, budget);
    if (!next) return Expression::derivative(e, variable, n);
    current = *std::move(next);
  }
  return current;
}

}  // namespace quorvane::calculus
