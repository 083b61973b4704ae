#include "simplify/sum_chain.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "simplify/canonical_order.hpp"
#include "simplify/identical_trees.hpp"
#include "simplify/numeric_accumulator.hpp"
#include "simplify/products.hpp"
#include "simplify/pythagorean_pairs.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline simplify {

namespace {

// How the canonical sum rebuilds a group of like terms with one member.
Expression rebuild_term(const Expression& coefficient, const Expression& rest) {
  return coefficient.is_integer(1) ? rest : Expression::raw_mul({coefficient, rest});
}

bool cancels(const Expression& coefficient_sum) {
  return coefficient_sum.is_integer(0) || (coefficient_sum.is_float() && coefficient_sum.float_value() == 0.0);
}

}  // namespace

SumChain::SumChain(Expression first, std::size_t fast_from) : Chain(std::move(first), fast_from) {}

// A term that the next canonical sum splits and rebuilds into itself, so it
// can stay as it is: its coefficient, rest and key.
std::optional<SumChain::Term> SumChain::stable_element(const Expression& item, bool commutative) {
  if (item.is_number() || flattens_in_sum(item)) return std::nullopt;
  const Expression value = item.simplify();
  if (value.is_number()) return std::nullopt;
  Term term;
  split_coefficient(value, term.coefficient, term.rest);
  if (!identical_trees(rebuild_term(term.coefficient, term.rest), item)) return std::nullopt;
  term.key.emplace(term.rest);
  term.commutative = commutative;
  return term;
}

bool SumChain::placeable(const Expression& item, bool commutative) const {
  return trig_square_kind(item) == 0 && (!items_.sorted() || !commutative || orders_consistently(item));
}

bool SumChain::try_fast_step(const Expression& term) {
  if (!fits_depth(term)) return false;
  if (flattens_in_sum(term)) {
    std::optional<std::vector<Expression>> summands = flatten_once(term);
    return summands && try_fast_add_new_terms(*summands);
  }
  const Expression value = term.simplify();
  // The total is gathered again from the previous one, as the full sum does.
  NumericAccumulator numbers(kNumbers);
  if (constant_) numbers.absorb(*constant_);
  if (value.is_number()) {
    // A Float and an exact number kept apart are the full sum's to place.
    if (!numbers.absorb(value) || numbers.keeps_numbers_apart()) return false;
    finish(numbers.sum_total(), true);
    return true;
  }
  Expression coefficient, rest;
  split_coefficient(value, coefficient, rest);
  if (const auto like = by_key_.find(LikeTermKey(rest)); like != by_key_.end())
    return merge_into(like->second, coefficient, numbers.sum_total());
  Expression item = rebuild_term(coefficient, rest);
  const bool commutative = item.is_commutative();
  if (!placeable(item, commutative)) return false;
  if (!commutative) note_noncommutative();
  std::optional<Term> stable = stable_element(item, commutative);
  const bool settled = stable && !by_key_.contains(*stable->key);
  const auto placed = items_.append({std::move(item), settled ? std::move(*stable) : Term{}});
  settle(placed, settled);
  finish(numbers.sum_total(), settled);
  return true;
}

// The summands that the full sum takes from a term that flattens, when
// none of them flattens further.
std::optional<std::vector<Expression>> SumChain::flatten_once(const Expression& term) {
  std::vector<Expression> summands;
  if (term.is_add()) {
    for (const Expression& t : term.operands()) {
      if (flattens_in_sum(t)) return std::nullopt;
      summands.push_back(t);
    }
    return summands;
  }
  const auto f = term.operands();
  const std::size_t number_at = f[0].is_number() ? 0 : 1;
  for (const Expression& t : f[1 - number_at].operands()) {
    const Expression pair[] = {f[number_at], t};
    summands.push_back(simplify_multiplication(pair));
  }
  return summands;
}

// Several summands at once, when every one that is not a number opens a
// group of its own: they join at the end in their order, as the full sum
// builds and sorts them.
bool SumChain::try_fast_add_new_terms(const std::vector<Expression>& summands) {
  NumericAccumulator numbers(kNumbers);
  if (constant_) numbers.absorb(*constant_);
  struct NewTerm {
    Expression item;
    bool commutative;
  };
  std::vector<NewTerm> fresh;
  std::unordered_set<LikeTermKey, LikeTermKeyHash> keys;
  bool any_noncommutative = false;
  for (const Expression& summand : summands) {
    const Expression value = summand.is_add() ? summand : summand.simplify();
    if (value.is_number()) {
      if (!numbers.absorb(value) || numbers.keeps_numbers_apart()) return false;
      continue;
    }
    Expression coefficient, rest;
    split_coefficient(value, coefficient, rest);
    LikeTermKey key(rest);
    if (by_key_.contains(key) || !keys.insert(std::move(key)).second) return false;
    Expression item = rebuild_term(coefficient, rest);
    if (trig_square_kind(item) != 0) return false;
    const bool commutative = item.is_commutative();
    any_noncommutative = any_noncommutative || !commutative;
    fresh.push_back({std::move(item), commutative});
  }
  // One noncommuting term anywhere keeps the whole list unsorted.
  if (!any_noncommutative && items_.sorted() &&
      !std::all_of(fresh.begin(), fresh.end(), [](const NewTerm& t) { return orders_consistently(t.item); }))
    return false;
  if (any_noncommutative) items_.stop_sorting();
  bool settled_all = true;
  for (NewTerm& t : fresh) {
    noncommutative_ += !t.commutative;
    std::optional<Term> stable = stable_element(t.item, t.commutative);
    const bool settled = stable && !by_key_.contains(*stable->key);
    const auto placed = items_.append({std::move(t.item), settled ? std::move(*stable) : Term{}});
    settle(placed, settled);
    settled_all = settled_all && settled;
  }
  finish(numbers.sum_total(), settled_all);
  return true;
}

bool SumChain::merge_into(Items::Handle like, const Expression& coefficient, std::optional<Expression> total) {
  const Term old = like->payload;
  const Expression coefficients[] = {old.coefficient, coefficient};
  const Expression sum = simplify_addition(coefficients);
  // Losing the last noncommuting term makes the full sum sort everything.
  const bool last_noncommutative = !old.commutative && noncommutative_ == 1;
  if (cancels(sum)) {
    if (last_noncommutative) return false;
    noncommutative_ -= !old.commutative;
    by_key_.erase(*old.key);
    items_.erase(like);
    finish(std::move(total), true);
    return true;
  }
  Expression item = rebuild_term(sum, old.rest);
  const bool commutative = item.is_commutative();
  if ((last_noncommutative && commutative) || !placeable(item, commutative)) return false;
  noncommutative_ -= !old.commutative;
  if (!commutative) note_noncommutative();
  by_key_.erase(*old.key);
  std::optional<Term> stable = stable_element(item, commutative);
  const bool settled = stable && !by_key_.contains(*stable->key);
  const auto placed = items_.replace(like, {std::move(item), settled ? std::move(*stable) : Term{}});
  settle(placed, settled);
  finish(std::move(total), settled);
  return true;
}

void SumChain::note_noncommutative() {
  ++noncommutative_;
  items_.stop_sorting();
}

void SumChain::settle(Items::Handle placed, bool settled) {
  if (settled) by_key_.emplace(*placed->payload.key, placed);
  note_depth(placed->item);
}

}  // namespace quorvane::simplify
