#include "simplify/simplify_scope.hpp"

#include <unordered_map>

#include "simplify/identical_trees.hpp"

namespace quorvane {

namespace {

using Memo = std::unordered_map<Expression, Expression, ExpressionHash, IdenticalTrees>;

thread_local Memo* t_memo = nullptr;

}  // namespace

SimplifyScope::SimplifyScope() : owner_(t_memo == nullptr) {
  if (owner_) t_memo = new Memo();
}

SimplifyScope::~SimplifyScope() {
  if (owner_) {
    delete t_memo;
    t_memo = nullptr;
  }
}

std::optional<Expression> simplify_memo_lookup(const Expression& e) {
  if (t_memo == nullptr) return std::nullopt;
  auto it = t_memo->find(e);
  if (it == t_memo->end()) return std::nullopt;
  return it->second;
}

void simplify_memo_store(const Expression& e, const Expression& result) {
  if (t_memo != nullptr) t_memo->try_emplace(e, result);
}

}  // namespace quorvane
