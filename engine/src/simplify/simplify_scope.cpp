#include "simplify/simplify_scope.hpp"

#include <unordered_map>

#include "simplify/identical_trees.hpp"

namespace quorvane::inline simplify {

// Whether a scope is open on this thread, and its memo, made when the first
// result is stored: most scopes (one canonical constructor each) store none.
struct ScopeState {
  using Memo = std::unordered_map<Expression, Expression, ExpressionHash, IdenticalTrees>;
  bool open = false;
  Memo* memo = nullptr;
};

namespace {

constinit thread_local ScopeState t_scope;

}  // namespace

SimplifyScope::SimplifyScope() : state_(&t_scope), owner_(!state_->open) {
  if (owner_) state_->open = true;
}

SimplifyScope::~SimplifyScope() {
  if (!owner_) return;
  delete state_->memo;
  state_->memo = nullptr;
  state_->open = false;
}

std::optional<Expression> simplify_memo_lookup(const Expression& e) {
  const ScopeState::Memo* memo = t_scope.memo;
  if (memo == nullptr) return std::nullopt;
  auto it = memo->find(e);
  if (it == memo->end()) return std::nullopt;
  return it->second;
}

void simplify_memo_store(const Expression& e, const Expression& result) {
  ScopeState& state = t_scope;
  if (!state.open) return;
  if (state.memo == nullptr) state.memo = new ScopeState::Memo();
  state.memo->try_emplace(e, result);
}

}  // namespace quorvane::simplify
