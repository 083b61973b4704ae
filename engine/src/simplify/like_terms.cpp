#include "simplify/like_terms.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/tree_walk.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline simplify {

namespace {

// Printable ASCII shows unchanged or through an injective escape; other
// bytes may be replaced, so two names could share one text.
bool plain_name(std::string_view name) noexcept {
  for (unsigned char c : name)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

// A leaf that the walk below accepts, or a symbol's integer power.
bool is_plain_leaf(const Expression& e) noexcept {
  switch (e.kind()) {
    case ExprKind::Number: return !e.is_float();
    case ExprKind::Symbol: return e.symbol_name_printable();
    case ExprKind::Constant: return true;
    case ExprKind::Pow: return e.base().is_symbol() && e.exponent().is_integer() && e.base().symbol_name_printable();
    default: return false;
  }
}

// A plain leaf, or a call of a plain name on plain leaves.
bool is_plain_part(const Expression& e) noexcept {
  if (is_plain_leaf(e)) return true;
  return e.is_function() && plain_name(e.function_name()) &&
         std::all_of(e.function_args().begin(), e.function_args().end(), is_plain_leaf);
}

// A plain part, or its power to a plain leaf.
bool is_plain_factor(const Expression& e) noexcept {
  return is_plain_part(e) || (e.is_pow() && is_plain_part(e.base()) && is_plain_leaf(e.exponent()));
}

}  // namespace

void split_coefficient(const Expression& term, Expression& coefficient, Expression& rest) {
  if (term.is_mul()) {
    const auto factors = term.operands();
    if (factors.size() >= 2 && factors[0].is_number()) {
      coefficient = factors[0];
      if (factors.size() == 2) {
        rest = factors[1];
      } else if (term.known_simplified()) {
        // The other factors of a product that is its own simplification
        // stand as the canonical product of them gives them, sorted by
        // insertion while they are few.
        const bool order_kept = factors.size() - 1 <= kInsertionSortLimit;
        rest = canonical_product_node({factors.begin() + 1, factors.end()}, order_kept);
      } else {
        rest = Expression::raw_mul({factors.begin() + 1, factors.end()});
      }
      return;
    }
  }
  coefficient = Expression::integer(1);
  rest = term;
}

// Floats (NaN, the sign of zero) and the special forms whose equality
// differs from their text are excluded; everything else prints each
// structural difference.
bool debug_text_is_structural(const Expression& e) {
  // The common rests, a symbol, a call or a power of such, or their
  // product, without a walk.
  if (is_plain_factor(e)) return true;
  if (e.is_mul() && std::all_of(e.operands().begin(), e.operands().end(), is_plain_factor)) return true;
  // Each compound node remembers the answer, so that the rests of ever
  // larger sums built from one another (a tree substituted into itself)
  // are walked once in all, not once per sum.
  constexpr std::uint8_t kStructural = 1, kNotStructural = 2;
  if (const std::uint8_t known = e.cached_text_structure()) return known == kStructural;
  std::vector<const Expression*> walked;
  const bool structural = walk_distinct_nodes(e, [&walked](const Expression* x, std::vector<const Expression*>& stack) {
    if (const std::uint8_t known = x->cached_text_structure()) return known == kStructural;
    if (x->is_compound()) walked.push_back(x);
    switch (x->kind()) {
      case ExprKind::Number: return !x->is_float();
      case ExprKind::Symbol: return x->symbol_name_printable();
      case ExprKind::Constant: return true;
      case ExprKind::Add:
      case ExprKind::Mul:
      case ExprKind::Set:
        for (const Expression& c : x->operands()) stack.push_back(&c);
        return true;
      case ExprKind::Pow:
        stack.push_back(&x->base());
        stack.push_back(&x->exponent());
        return true;
      case ExprKind::Function:
        if (!plain_name(x->function_name())) return false;
        for (const Expression& c : x->function_args()) stack.push_back(&c);
        return true;
      default: return false;
    }
  });
  // A walk that failed stopped early: only the root's answer is known.
  if (structural) {
    for (const Expression* x : walked) x->cache_text_structure(kStructural);
  } else {
    e.cache_text_structure(kNotStructural);
  }
  return structural;
}

LikeTermKey::LikeTermKey(const Expression& rest) : by_text_(!debug_text_is_structural(rest)) {
  if (by_text_) text_ = rest.fmt_debug();
  else rest_ = rest;
}

bool LikeTermKey::operator==(const LikeTermKey& other) const {
  if (by_text_ != other.by_text_) return false;
  return by_text_ ? text_ == other.text_ : rest_ == other.rest_;
}

std::size_t LikeTermKey::hash() const noexcept {
  return by_text_ ? std::hash<std::string>{}(text_) : static_cast<std::size_t>(rest_.hash());
}

namespace {

// The groups of the terms' keys in the order of their first terms: a few
// keys are matched one by one, more through a hash table, so that grouping
// stays linear in the number of terms.
class GroupIndex {
 public:
  explicit GroupIndex(std::size_t terms) : linear_(terms <= kLinearSearchLimit) {}

  // The index of the key's group, a new one (the next index) when none
  // of the earlier keys is alike.
  std::size_t find_or_add(LikeTermKey key) {
    if (!linear_) return group_of_.try_emplace(std::move(key), group_of_.size()).first->second;
    std::size_t index = 0;
    while (index < few_count_ && !(*few_[index] == key)) ++index;
    if (index == few_count_) few_[few_count_++].emplace(std::move(key));
    return index;
  }

 private:
  static constexpr std::size_t kLinearSearchLimit = 8;

  bool linear_;
  std::array<std::optional<LikeTermKey>, kLinearSearchLimit> few_;
  std::size_t few_count_ = 0;
  std::unordered_map<LikeTermKey, std::size_t, LikeTermKeyHash> group_of_;
};

}  // namespace

std::vector<LikeTermGroup> group_like_terms(std::span<const Expression> terms) {
  std::vector<LikeTermGroup> groups;
  groups.reserve(terms.size());
  GroupIndex index_of(terms.size());
  for (const Expression& term : terms) {
    Expression coefficient, rest;
    split_coefficient(term, coefficient, rest);
    const std::size_t index = index_of.find_or_add(LikeTermKey(rest));
    if (index == groups.size()) groups.push_back({term, std::move(rest), std::move(coefficient), {}});
    else groups[index].later_coefficients.push_back(std::move(coefficient));
  }
  return groups;
}

}  // namespace quorvane::simplify
