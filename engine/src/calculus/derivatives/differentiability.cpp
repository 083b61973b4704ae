/*
 * Searches a tree for calls of functions with kinks or jumps, using an explicit stack of nodes
 * still to visit; the first such call ends the search with false. The test goes by name alone, so
 * abs(2) counts as much as abs(x).
 */
#include "calculus/derivatives/differentiability.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "core/tree_walk.hpp"

namespace quorvane::inline calculus {

bool DifferentiabilityChecker::check(const Expression& e, const Symbol&) {
  static constexpr std::array<std::string_view, 4> kKinked{"abs", "sign", "ceil", "floor"};
  return walk_tree(e, [](const Expression* node, std::vector<const Expression*>& stack) {
    switch (node->kind()) {
      case ExprKind::Function:
        for (std::string_view name : kKinked)
          if (node->function_name() == name) return false;
        for (const Expression& child : node->function_args()) stack.push_back(&child);
        return true;
      case ExprKind::Add:
      case ExprKind::Mul:
        for (const Expression& child : node->operands()) stack.push_back(&child);
        return true;
      case ExprKind::Pow:
        stack.push_back(&node->exponent());
        stack.push_back(&node->base());
        return true;
      // Leaves end here, and so do kinds such as Matrix and Calculus: what they hold is not
      // visited and does not affect the answer.
      default: return true;
    }
  });
}

}  // namespace quorvane::calculus
