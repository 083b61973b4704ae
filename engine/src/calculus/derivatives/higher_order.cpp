#include "calculus/derivatives/higher_order.hpp"

#include <algorithm>
#include <unordered_set>

#include "calculus/derivatives/derivative.hpp"
#include "core/tree_walk.hpp"

namespace quorvane {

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

std::vector<Expression> HigherOrderDerivatives::sequence(const Expression& e, const Symbol& variable,
                                                         std::uint32_t n) {
  std::vector<Expression> orders{e};
  orders.reserve(std::min<std::size_t>(n, 1024) + 1);
  for (std::uint32_t k = 1; k <= n; ++k) {
    const Expression& previous = orders.back();
    if (previous.is_integer(0)) {
      orders.push_back(previous);
      continue;
    }
    Expression next = derivative(previous, variable).simplify();
    if (distinct_node_count(next, kMaxDerivativeNodes) > kMaxDerivativeNodes) break;
    orders.push_back(std::move(next));
  }
  return orders;
}

Expression HigherOrderDerivatives::compute(const Expression& e, const Symbol& variable, std::uint32_t n) {
  if (n == 0) return e;
  Expression current = e;
  for (std::uint32_t k = 1; k <= n && !current.is_integer(0); ++k) {
    current = derivative(current, variable).simplify();
    if (distinct_node_count(current, kMaxDerivativeNodes) > kMaxDerivativeNodes)
      return Expression::derivative(e, variable, n);
  }
  return current;
}

}  // namespace quorvane
