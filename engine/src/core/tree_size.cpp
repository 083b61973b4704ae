#include "core/tree_size.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/nodes.hpp"
#include "core/tree_walk.hpp"

namespace quorvane {

namespace {

// Small trees are counted by a plain walk; only larger ones pay for the
// table of counts per node.
constexpr std::uint64_t kPlainWalkNodes = 4096;

std::uint64_t count_by_walk(const Expression& e, std::uint64_t budget) {
  std::uint64_t count = 0;
  walk_tree(e, [&](const Expression* x, std::vector<const Expression*>& stack) {
    if (++count > budget) return false;
    if (x->is_compound()) x->node_for_equality()->children(stack);
    return true;
  });
  return count;
}

// Post-order over the distinct compound nodes: a node's count is one plus
// its children's, saturating at cap.
std::uint64_t count_by_node(const Expression& root, std::uint64_t cap) {
  std::unordered_map<const void*, std::uint64_t> count_of;
  auto known = [&](const Expression* e) { return !e->is_compound() || count_of.contains(e->node_for_equality()); };
  auto count = [&](const Expression* e) { return e->is_compound() ? count_of.at(e->node_for_equality()) : 1; };
  std::vector<std::pair<const Expression*, bool>> stack{{&root, false}};
  std::vector<const Expression*> kids;
  while (!stack.empty()) {
    auto [e, expanded] = stack.back();
    if (known(e)) {
      stack.pop_back();
      continue;
    }
    kids.clear();
    e->node_for_equality()->children(kids);
    if (!expanded) {
      stack.back().second = true;
      for (const Expression* kid : kids)
        if (!known(kid)) stack.push_back({kid, false});
      continue;
    }
    stack.pop_back();
    std::uint64_t total = 1;
    for (const Expression* kid : kids) total = std::min(cap, total + count(kid));
    count_of.emplace(e->node_for_equality(), total);
  }
  return count(&root);
}

}  // namespace

std::uint64_t unshared_node_count(const Expression& e, std::uint64_t cap) {
  const std::uint64_t walked = count_by_walk(e, std::min(cap, kPlainWalkNodes));
  if (walked <= std::min(cap, kPlainWalkNodes) && walked < cap) return walked;
  return std::min(cap, count_by_node(e, cap));
}

}  // namespace quorvane
