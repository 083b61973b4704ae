#include "simplify/identical_trees.hpp"

#include "core/nodes.hpp"

#include <cstring>
#include <span>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quorvane::inline simplify {

namespace {

using PairStack = std::vector<std::pair<const Expression*, const Expression*>>;

bool same_number(const Expression& a, const Expression& b) noexcept {
  if (a.number_kind() != b.number_kind()) return false;
  switch (a.number_kind()) {
    case NumberKind::Integer: return a.integer_value() == b.integer_value();
    case NumberKind::Float: {
      // Bit for bit: 0.0 and -0.0 simplify differently, a NaN like itself.
      const double x = a.float_value(), y = b.float_value();
      return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case NumberKind::BigInteger: return a.big_integer_value() == b.big_integer_value();
    case NumberKind::Rational: return a.rational_value() == b.rational_value();
  }
  return false;
}

bool push_pairs(std::span<const Expression> xs, std::span<const Expression> ys, PairStack& stack) {
  if (xs.size() != ys.size()) return false;
  for (std::size_t i = 0; i < xs.size(); ++i) stack.push_back({&xs[i], &ys[i]});
  return true;
}

// Compound pairs already compared are skipped once the walk has grown past
// this many steps, so that trees sharing subtrees cost their distinct pairs
// rather than their unshared size.
constexpr std::size_t kStepsBeforeRemembering = 1024;

struct PairHash {
  std::size_t operator()(const std::pair<const void*, const void*>& p) const noexcept {
    return std::hash<const void*>()(p.first) * 0x9E3779B97F4A7C15ULL ^ std::hash<const void*>()(p.second);
  }
};

bool same_leaf(const Expression& x, const Expression& y) noexcept {
  switch (x.kind()) {
    case ExprKind::Number: return same_number(x, y);
    case ExprKind::Symbol: return x.symbol() == y.symbol();
    default: return x.constant() == y.constant();
  }
}

}  // namespace

bool identical_trees(const Expression& a, const Expression& b) {
  // Leaves and shared nodes, the usual case, need no walk.
  if (a.kind() != b.kind()) return false;
  if (!a.is_compound()) return same_leaf(a, b);
  if (a.same_node(b)) return true;
  // Two sums held as coefficients are identical when their terms are, read
  // without their hashes or trees.
  if (a.holds_dense_terms() && b.holds_dense_terms()) return a == b;
  // Trees whose cached hashes differ differ, before anything is allocated.
  if (a.hash() != b.hash()) return false;
  PairStack stack{{&a, &b}};
  // Made once the walk has grown past kStepsBeforeRemembering.
  std::optional<std::unordered_set<std::pair<const void*, const void*>, PairHash>> compared;
  std::vector<const Expression*> kids_x, kids_y;
  std::size_t steps = 0;
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (x->kind() != y->kind()) return false;
    if (x->same_node(*y)) continue;
    if (x->holds_dense_terms() && y->holds_dense_terms()) {
      if (!(*x == *y)) return false;
      continue;
    }
    if (x->is_compound() && x->hash() != y->hash()) return false;
    if (x->is_compound() && ++steps > kStepsBeforeRemembering) {
      if (!compared) compared.emplace();
      if (!compared->insert({x->node_for_equality(), y->node_for_equality()}).second) continue;
    }
    switch (x->kind()) {
      case ExprKind::Number:
      case ExprKind::Symbol:
      case ExprKind::Constant:
        if (!same_leaf(*x, *y)) return false;
        break;
      case ExprKind::Function:
        if (x->function_name() != y->function_name()) return false;
        if (!push_pairs(x->function_args(), y->function_args(), stack)) return false;
        break;
      case ExprKind::Add:
      case ExprKind::Mul:
      case ExprKind::Set:
        if (!push_pairs(x->operands(), y->operands(), stack)) return false;
        break;
      case ExprKind::Pow:
        stack.push_back({&x->base(), &y->base()});
        stack.push_back({&x->exponent(), &y->exponent()});
        break;
      default: {
        // Records: their own fields by shape, their parts as above.
        const auto& nx = *x->node_for_equality();
        const auto& ny = *y->node_for_equality();
        if (!nx.same_shape(ny)) return false;
        kids_x.clear();
        kids_y.clear();
        nx.children(kids_x);
        ny.children(kids_y);
        if (kids_x.size() != kids_y.size()) return false;
        for (std::size_t i = 0; i < kids_x.size(); ++i) stack.push_back({kids_x[i], kids_y[i]});
      }
    }
  }
  return true;
}

}  // namespace quorvane::simplify
