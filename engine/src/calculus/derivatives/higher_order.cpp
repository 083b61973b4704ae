#include "calculus/derivatives/higher_order.hpp"

#include <algorithm>
#include <unordered_set>

#include "calculus/derivatives/derivative.hpp"
#include "core/tree_walk.hpp"

namespace quorvane::inline calculus {

std::uint64_t distinct_node_count(const Expression& e, std::uint64_t limit) {
  std::unordered_set<const void*> seen;
  std::uint64_t leaves = 0;
  walk_tree(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
    if (!node->is_compound()) {
      ++leaves;
    } else if (seen.insert(node->node_for_equality()).second) {
      push_arithmetic_children(*node, stack, /*with_sets=*/true);
    }
    return seen.size() + leaves <= limit;
  });
  return seen.size() + leaves;
}

std::optional<Expression> next_derivative(const Expression& previous, const Symbol& variable,
                                          DifferentiationBudget& budget) {
  auto next = derivative_within(previous, variable, budget);
  if (!next) return std::nullopt;
  Expression simplified = next->simplify();
  if (distinct_node_count(simplified, kMaxDerivativeNodes) > kMaxDerivativeNodes) return std::nullopt;
  return simplified;
}

std::vector<Expression> HigherOrderDerivatives::sequence(const Expression& e, const Symbol& variable,
                                                         std::uint32_t n) {
  std::vector<Expression> orders{e};
  orders.reserve(std::min<std::size_t>(n, 1024) + 1);
  DifferentiationBudget budget(kMaxDifferentiationWork);
  for (std::uint32_t k = 1; k <= n; ++k) {
    const Expression& previous = orders.back();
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

Expression HigherOrderDerivatives::compute(const Expression& e, const Symbol& variable, std::uint32_t n) {
  if (n == 0) return e;
  Expression current = e;
  DifferentiationBudget budget(kMaxDifferentiationWork);
  for (std::uint32_t k = 1; k <= n && !current.is_integer(0); ++k) {
    auto next = next_derivative(current, variable, budget);
    if (!next) return Expression::derivative(e, variable, n);
    current = *std::move(next);
  }
  return current;
}

}  // namespace quorvane::calculus
