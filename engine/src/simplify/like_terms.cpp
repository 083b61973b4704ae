#include "simplify/like_terms.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/tree_walk.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/products.hpp"
#include "simplify/read_ahead.hpp"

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

// A plain leaf, or a sum or product of plain leaves.
bool is_plain_operand(const Expression& e) noexcept {
  if (is_plain_leaf(e)) return true;
  return (e.is_add() || e.is_mul()) && std::all_of(e.operands().begin(), e.operands().end(), is_plain_leaf);
}

// A plain operand, or a call of a plain name on plain operands.
bool is_plain_part(const Expression& e) noexcept {
  if (is_plain_operand(e)) return true;
  return e.is_function() && plain_name(e.function_name()) &&
         std::all_of(e.function_args().begin(), e.function_args().end(), is_plain_operand);
}

// A key's hash: the cached structural hash of the rest, or the hash of its
// debug text.
std::uint64_t key_hash(bool by_text, const Expression& rest, const std::string& text) {
  return by_text ? std::hash<std::string>{}(text) : rest.hash();
}

// A plain part, or its power to a plain leaf.
bool is_plain_factor(const Expression& e) noexcept {
  return is_plain_part(e) || (e.is_pow() && is_plain_part(e.base()) && is_plain_leaf(e.exponent()));
}

// What each compound node keeps of the walk below: 0 when unknown.
constexpr std::uint8_t kStructural = 1, kNotStructural = 2;

// A plain factor, or a node that an earlier walk found structural. A
// compound plain factor remembers the answer, as a walk would leave it, so
// the rests of the sums that take it up again are not read again.
bool known_structural_factor(const Expression& e) noexcept {
  if (e.cached_text_structure() == kStructural) return true;
  if (!is_plain_factor(e)) return false;
  e.cache_text_structure(kStructural);
  return true;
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
  // product, and products of factors walked before, without a walk. A
  // product of such factors remembers it, as a walk would leave it, so the
  // larger sums that take the product up again read one mark.
  if (e.is_mul()) {
    if (e.cached_text_structure() == kStructural) return true;
    if (std::all_of(e.operands().begin(), e.operands().end(), known_structural_factor)) {
      e.cache_text_structure(kStructural);
      return true;
    }
  } else if (known_structural_factor(e)) {
    return true;
  }
  // Each compound node remembers the answer, so that the rests of ever
  // larger sums built from one another (a tree substituted into itself)
  // are walked once in all, not once per sum.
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

std::size_t LikeTermKey::hash() const noexcept { return static_cast<std::size_t>(key_hash(by_text_, rest_, text_)); }

namespace {

// The groups of the terms' keys in the order of their first terms: a few
// keys are matched one by one, more through an open-addressing table, so
// that grouping stays linear in the number of terms. Two keys are alike
// exactly when their LikeTermKeys are equal: both compared by text and the
// texts equal, or both by structure and the rests equal.
class GroupIndex {
 public:
  explicit GroupIndex(std::size_t terms) {
    if (terms <= kLinearSearchLimit) return;
    int bits = 4;
    while ((std::size_t{1} << bits) < 2 * terms) ++bits;
    slots_.assign(std::size_t{1} << bits, Slot{});
    shift_ = 64 - bits;
  }

  // The index of the rest's group among `groups`, or groups.size() when
  // none of them is alike (the caller then opens it).
  std::size_t find_or_add(const Expression& rest, const std::vector<LikeTermGroup>& groups) {
    const bool by_text = !debug_text_is_structural(rest);
    std::string text = by_text ? rest.fmt_debug() : std::string();
    const std::uint64_t hash = key_hash(by_text, rest, text);
    const auto alike = [&](const Slot& slot) {
      if (slot.hash != hash || (slot.text_plus_one != 0) != by_text) return false;
      return by_text ? texts_[slot.text_plus_one - 1] == text : groups[slot.group_plus_one - 1].rest() == rest;
    };
    const std::size_t next = groups.size();
    if (slots_.empty()) {
      for (std::size_t at = 0; at < few_count_; ++at)
        if (alike(few_[at])) return few_[at].group_plus_one - 1;
      few_[few_count_++] = new_slot(hash, next, by_text, std::move(text));
      return next;
    }
    // Fibonacci hashing spreads hashes that differ in few bits.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_);; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.group_plus_one == 0) {
        slot = new_slot(hash, next, by_text, std::move(text));
        return next;
      }
      if (alike(slot)) return slot.group_plus_one - 1;
    }
  }

 private:
  static constexpr std::size_t kLinearSearchLimit = 8;

  struct Slot {
    std::uint64_t hash = 0;
    std::size_t group_plus_one = 0;  // 0: an empty slot
    // 1 + the index of the key's text, or 0 when the key compares by
    // structure.
    std::size_t text_plus_one = 0;
  };

  Slot new_slot(std::uint64_t hash, std::size_t group, bool by_text, std::string text) {
    if (by_text) texts_.push_back(std::move(text));
    return {hash, group + 1, by_text ? texts_.size() : 0};
  }

  std::vector<Slot> slots_;  // the table, or empty while few_ is searched
  // The slots of a few terms, searched in turn without a table; each term
  // opens at most one.
  std::array<Slot, kLinearSearchLimit> few_;
  std::size_t few_count_ = 0;
  int shift_ = 0;
  std::vector<std::string> texts_;  // the texts of the keys compared by text
};

}  // namespace

std::vector<LikeTermGroup> group_like_terms(std::vector<Expression> terms) {
  std::vector<LikeTermGroup> groups;
  groups.reserve(terms.size());
  GroupIndex index_of(terms.size());
  for (std::size_t at = 0; at < terms.size(); ++at) {
    read_ahead(terms, at);
    Expression& term = terms[at];
    // A number times a compound factor is read in place: its rest is that
    // factor, which the group finds again in the term.
    const bool split_pair = term.is_mul() && term.operands().size() == 2 && term.operands()[0].is_number() &&
                            term.operands()[1].is_compound();
    Expression coefficient, rest;
    if (split_pair) coefficient = term.operands()[0];
    else split_coefficient(term, coefficient, rest);
    const std::size_t index = index_of.find_or_add(split_pair ? term.operands()[1] : rest, groups);
    if (index < groups.size()) {
      groups[index].later_coefficients.push_back(std::move(coefficient));
      continue;
    }
    groups.push_back({std::move(term), std::move(coefficient), split_pair, std::move(rest), {}});
  }
  return groups;
}

}  // namespace quorvane::simplify
