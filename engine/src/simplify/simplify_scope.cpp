#include "simplify/simplify_scope.hpp"

#include <cstring>
#include <unordered_map>
#include <vector>

namespace quorvane {

namespace {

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

// Equality strict enough that equal trees always simplify to the same
// result. Record kinds beyond the arithmetic ones count as identical only
// when they share their node (a miss only costs a recomputation).
struct Identical {
  bool operator()(const Expression& a, const Expression& b) const {
    std::vector<std::pair<const Expression*, const Expression*>> stack{{&a, &b}};
    while (!stack.empty()) {
      auto [x, y] = stack.back();
      stack.pop_back();
      if (x->kind() != y->kind()) return false;
      if (x->same_node(*y)) continue;
      if (x->is_compound() && x->hash() != y->hash()) return false;
      switch (x->kind()) {
        case ExprKind::Number:
          if (!same_number(*x, *y)) return false;
          break;
        case ExprKind::Symbol:
          if (!(x->symbol() == y->symbol())) return false;
          break;
        case ExprKind::Constant:
          if (x->constant() != y->constant()) return false;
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
        default: return false;
      }
    }
    return true;
  }

  static bool push_pairs(std::span<const Expression> xs, std::span<const Expression> ys,
                         std::vector<std::pair<const Expression*, const Expression*>>& stack) {
    if (xs.size() != ys.size()) return false;
    for (std::size_t i = 0; i < xs.size(); ++i) stack.push_back({&xs[i], &ys[i]});
    return true;
  }
};

using Memo = std::unordered_map<Expression, Expression, ExpressionHash, Identical>;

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
