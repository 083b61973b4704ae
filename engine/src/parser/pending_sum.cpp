#include "parser/pending_sum.hpp"

#include <algorithm>

#include "core/hashing.hpp"

#include "parser/operator_values.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/like_terms.hpp"
#include "simplify/pythagorean_pairs.hpp"

namespace quorvane::inline parser {

namespace {

// Terms stay far below the depth bound, so no step of either build can
// meet it.
constexpr std::uint32_t kMaxTermDepth = 32;

// Up to this many groups are searched one by one; more go into a table of
// at least this many slots.
constexpr std::size_t kLinearSearchGroups = 8;
constexpr std::size_t kFirstTableSlots = 64;
// A chain of this many terms waits whatever its like terms; a longer one
// only while its terms are unlike.
constexpr std::size_t kFewTerms = 8;
// The symbols a sum of symbols alone remembers to tell repeated ones.
constexpr std::size_t kRecentSymbols = 1024;
// Terms and groups are counted in 31 bits.
constexpr std::size_t kMaxTerms = std::size_t{1} << 31;

// An Integer, or a Rational of 64-bit parts with a positive denominator:
// numbers the numeric total takes exactly.
bool small_exact_number(const Expression& e) {
  if (e.is_integer()) return true;
  if (!e.is_rational()) return false;
  const mpq_class& q = e.rational_value();
  return sgn(q.get_den()) > 0 && fits_int64(q.get_num()) && fits_int64(q.get_den());
}

bool summand_factor(const Expression& f) {
  if (!is_settled_factor(f) || f.depth() > kMaxTermDepth || !f.is_commutative()) return false;
  if (f.is_symbol()) return true;
  return trig_square_kind(f) == 0 && orders_consistently(f) && debug_text_is_structural(f);
}

mpq_class exact_value_of(const Expression& number) {
  if (number.is_integer()) return mpq_class(mpz_from_int(number.integer_value()));
  return number.rational_value();
}

}  // namespace

// The factors of the rest that the canonical sum splits off the term: the
// factors after a leading number of a product, or the term itself.
std::span<const Expression> PendingSum::rest_of(const Expression& term) {
  if (!term.is_mul()) return {&term, 1};
  const auto factors = term.operands();
  return factors.subspan(factors[0].is_number() ? 1 : 0);
}

// Whether a term that is no number may wait: a settled factor, or a
// canonical product of an optional exact coefficient and settled factors.
bool PendingSum::waits_as_monomial(const Expression& term) {
  if (!term.is_mul()) return summand_factor(term);
  if (!term.known_simplified()) return false;
  const auto factors = term.operands();
  if (factors[0].is_number() && !small_exact_number(factors[0])) return false;
  const auto rest = rest_of(term);
  return std::all_of(rest.begin(), rest.end(), summand_factor);
}

bool PendingSum::add(const Expression& term) {
  if (terms_.size() >= kMaxTerms || CanonicalConstructorsOnly::active()) return false;
  if (small_exact_number(term)) {
    const bool rational = rational_total_ || term.is_rational();
    mpq_class total = exact_value_of(term);
    if (total_) total += *total_;
    if ((rational && sgn(total) == 0) || !groups_alike(false, has_product_rest_)) return false;
    total_ = std::move(total);
    rational_total_ = rational;
  } else if (!waits_as_monomial(term) || !group_monomial(term)) {
    return false;
  }
  depth_ = std::max(depth_, term.depth());
  if (terms_.empty()) terms_.reserve(kFewTerms);
  terms_.push_back(term);
  return true;
}

// While every monomial so far is a symbol, none is grouped: such a term
// always joins its group (its coefficient 1 is an Integer whose sums stay
// far within 64 bits, and no rest of several factors asks for a count of
// the groups), so a sum of symbols alone needs no groups at all. The first
// other monomial groups the symbols before it in their order, which leaves
// the groups as grouping each at its turn would.
bool PendingSum::group_monomial(const Expression& term) {
  if (!grouping_) {
    if (term.is_symbol()) return !(terms_.size() >= kFewTerms && repeats_recent_symbol(term));
    grouping_ = true;
    for (std::size_t at = 0; at < terms_.size(); ++at)
      if (!terms_[at].is_number()) join_group(terms_[at], at);
  }
  return join_group(term, terms_.size());
}

// Whether the symbol is one of those met lately, as far as a small table
// of the last symbol seen at each of its places remembers them: a sum of
// one symbol over and over is merged term by term by the sum chain, where
// waiting would keep every term until the end.
bool PendingSum::repeats_recent_symbol(const Expression& symbol) {
  if (recent_symbols_.empty()) recent_symbols_.assign(kRecentSymbols, nullptr);
  const detail::SymbolName* name = symbol.symbol().shared_name();
  const std::size_t at = static_cast<std::size_t>(hash_mix(0, reinterpret_cast<std::uintptr_t>(name))) % kRecentSymbols;
  const bool seen = recent_symbols_[at] == name;
  recent_symbols_[at] = name;
  return seen;
}

// A sum that holds a product of several factors with a coefficient builds
// that term as a nested product when it groups like terms, and keeps it
// flat when only one term is left to group. Both builds must take the same
// way: at once, the sum groups when it holds two monomials or more; step by
// step, when the sum so far keeps a term (a group that has not cancelled)
// besides the new one.
bool PendingSum::groups_alike(bool term_is_monomial, bool product_rest) const {
  if (!product_rest) return true;
  const std::size_t monomials = monomial_count_ + (term_is_monomial ? 1 : 0);
  return monomials < 2 || surviving_groups_ + (term_is_monomial ? 1 : 0) >= 2;
}

std::uint32_t PendingSum::tag_of(std::span<const Expression> rest) noexcept {
  std::uint64_t hash = rest.size();
  for (const Expression& factor : rest) hash = hash_mix(hash, factor.hash());
  return static_cast<std::uint32_t>(hash >> 32);
}

// The group whose rest equals this one, or none.
PendingSum::Group* PendingSum::find_group(std::span<const Expression> rest, std::uint32_t tag) {
  const auto alike = [&](const Group& g) {
    const auto other = rest_of(terms_[g.term]);
    return std::equal(other.begin(), other.end(), rest.begin(), rest.end());
  };
  if (slots_.empty()) {
    const auto like = std::find_if(groups_.begin(), groups_.end(), alike);
    return like == groups_.end() ? nullptr : &*like;
  }
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = tag & mask; slots_[at].group_plus_one != 0; at = (at + 1) & mask)
    if (slots_[at].tag == tag && alike(groups_[slots_[at].group_plus_one - 1])) return &groups_[slots_[at].group_plus_one - 1];
  return nullptr;
}

// Enters the group into the table, which opens (or doubles) when the
// groups outgrow it.
void PendingSum::index_group(std::size_t group) {
  const auto place = [this](std::size_t g) {
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = groups_[g].tag;
    std::size_t at = tag & mask;
    while (slots_[at].group_plus_one != 0) at = (at + 1) & mask;
    slots_[at] = {static_cast<std::uint32_t>(g + 1), tag};
  };
  if (groups_.size() <= kLinearSearchGroups) return;
  // The groups searched one by one have no tags yet; the one just opened
  // has.
  if (slots_.empty())
    for (std::size_t g = 0; g + 1 < groups_.size(); ++g) groups_[g].tag = tag_of(rest_of(terms_[groups_[g].term]));
  if (2 * groups_.size() > slots_.size()) {
    slots_.assign(std::max<std::size_t>(kFirstTableSlots, 2 * slots_.size()), Slot{0, 0});
    for (std::size_t g = 0; g < groups_.size(); ++g) place(g);
    return;
  }
  place(group);
}

// Like terms with a Rational coefficient do not wait (a group that cancels
// step by step forgets that its coefficient was a Rational), nor do Integer
// coefficients whose sum leaves 64 bits.
bool PendingSum::join_group(const Expression& term, std::size_t index) {
  const auto rest = rest_of(term);
  const bool has_coefficient = term.is_mul() && term.operands()[0].is_number();
  const bool rational = has_coefficient && term.operands()[0].is_rational();
  const std::int64_t coefficient = !has_coefficient ? 1 : rational ? 0 : term.operands()[0].integer_value();
  // Tags are worked out once the groups are many enough for the table.
  const std::uint32_t tag = slots_.empty() && groups_.size() < kLinearSearchGroups ? 0 : tag_of(rest);
  Group* like = find_group(rest, tag);
  std::int64_t sum = coefficient;
  if (like != nullptr && (rational || like->rational || __builtin_add_overflow(like->coefficient, coefficient, &sum)))
    return false;
  // A like term of a sum that is no longer short (not one grouped again
  // for the terms before it) goes to the sum chain, which merges it at
  // once.
  if (like != nullptr && index == terms_.size() && index >= kFewTerms) return false;
  const bool product_rest = has_product_rest_ || rest.size() > 1;
  if (!groups_alike(true, product_rest)) return false;
  has_product_rest_ = product_rest;
  ++monomial_count_;
  if (like != nullptr) {
    surviving_groups_ += (sum != 0) - (like->coefficient != 0);
    like->coefficient = sum;
    return true;
  }
  groups_.push_back({coefficient, static_cast<std::uint32_t>(index), rational, tag});
  surviving_groups_ += coefficient != 0;
  index_group(groups_.size() - 1);
  return true;
}

Expression PendingSum::take_value() {
  groups_.clear();
  slots_.clear();
  recent_symbols_.clear();
  grouping_ = false;
  return Expression::add(std::move(terms_));
}

}  // namespace quorvane::parser
