/*
 * Collects the symbols of an equation in reading order, drops repeats and the dependent variable,
 * and then puts time names last. The order of the result matters, because the solvers read the
 * variables by position.
 */
#include "calculus/pde/independent_variables.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "core/tree_walk.hpp"

namespace quorvane::inline calculus {

namespace {

// Calls visit on each symbol in walk order.
template <class Visit>
void for_each_symbol(const Expression& root, Visit visit) {
  walk_tree(root, [&](const Expression* e, std::vector<const Expression*>& stack) {
    // The stack gives back the last push first, so children go on in reverse to be visited left to
    // right.
    auto push_reversed = [&](std::span<const Expression> children) {
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&*it);
    };
    switch (e->kind()) {
      case ExprKind::Symbol: visit(e->symbol()); break;
      case ExprKind::Add:
      case ExprKind::Mul: push_reversed(e->operands()); break;
      case ExprKind::Pow:
        // Pushed before the base so that the base is visited first: x^t yields x, then t.
        stack.push_back(&e->exponent());
        stack.push_back(&e->base());
        break;
      case ExprKind::Function: push_reversed(e->function_args()); break;
      default: break;
    }
    return true;
  });
}

}  // namespace

bool is_time_name(std::string_view name) { return name == "t" || name == "time"; }

std::vector<Symbol> extract_independent_vars(const Expression& equation, const Symbol& dependent) {
  std::unordered_set<Symbol, SymbolHash> seen;
  std::vector<Symbol> ordered;
  for_each_symbol(equation, [&](const Symbol& s) {
    if (s != dependent && seen.insert(s).second) ordered.push_back(s);
  });
  // Stability keeps the walk order within both groups: t, y, x becomes y, x, t.
  std::ranges::stable_partition(ordered, [](const Symbol& s) { return !is_time_name(s.name()); });
  return ordered;
}

}  // namespace quorvane::calculus
