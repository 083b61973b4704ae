#include "simplify/simplify_scope.hpp"

#include <unordered_map>

#include "simplify/identical_trees.hpp"

namespace quorvane::inline simplify {

namespace {

using Memo = std::unordered_map<Expression, Expression, ExpressionHash, IdenticalTrees>;

// Whether a scope is open on this thread, and its memo, made when the first
// result is stored: most scopes (one canonical constructor each) store none.
thread_local bool t_in_scope = false;
thread_local Memo* t_memo = nullptr;

}  // namespace

SimplifyScope::SimplifyScope() : owner_(!t_in_scope) {
  if (owner_) t_in_scope = true;
}

SimplifyScope::~SimplifyScope() {
  if (owner_) {
    delete t_memo;
    t_memo = nullptr;
    t_in_scope = false;
  }
}

std::optional<Expression> simplify_memo_lookup(const Expression& e) {
  if (t_memo == nullptr) return std::nullopt;
  auto it = t_memo->find(e);
  if (it == t_memo->end()) return std::nullopt;
  return it->second;
}

void simplify_memo_store(const Expression& e, const Expression& result) {
  if (!t_in_scope) return;
  if (t_memo == nullptr) t_memo = new Memo();
  t_memo->try_emplace(e, result);
}

}  // namespace quorvane::simplify
