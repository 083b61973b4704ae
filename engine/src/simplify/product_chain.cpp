#include "simplify/product_chain.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "simplify/canonical_order.hpp"
#include "simplify/identical_trees.hpp"
#include "simplify/lost_values.hpp"
#include "simplify/numeric_accumulator.hpp"
#include "simplify/power_combining.hpp"
#include "simplify/powers.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline simplify {

namespace {

// How the canonical product rebuilds the group of a base from the sum of
// its exponents.
Expression rebuild_power(const Expression& base, const Expression& exponent) {
  return exponent.is_integer(1) ? base : simplify_power(base, exponent);
}

bool is_undefined_call(const Expression& e) { return e.is_function("undefined"); }

}  // namespace

ProductChain::ProductChain(Expression first, std::size_t fast_from) : Chain(std::move(first), fast_from) {}

// A factor that the next canonical product simplifies into itself and, read
// as a power, rebuilds into itself, so it can stay as it is.
std::optional<ProductChain::Power> ProductChain::stable_factor(const Expression& item) {
  if (item.is_number() || item.is_mul()) return std::nullopt;
  if (!identical_trees(item.simplify(), item)) return std::nullopt;
  Power power = item.is_pow() ? Power{item.base(), item.exponent()} : Power{item, Expression::integer(1)};
  if (!identical_trees(rebuild_power(power.base, power.exponent), item)) return std::nullopt;
  return power;
}

bool ProductChain::index_adopted(Items::Handle placed) {
  undefined_ += is_undefined_call(placed->item);
  // Unsorted factors merge with nothing, so their bases need no index.
  return !items_.sorted() || by_base_.emplace(placed->payload.base, placed).second;
}

bool ProductChain::try_fast_step(const Expression& factor) {
  if (factor.is_mul() || !fits_depth(factor)) return false;
  const Expression value = factor.simplify();
  // The coefficient is gathered again from the previous one, as the full
  // product does, with its zero rule.
  const bool undefined_marker = undefined_ > 0 || is_undefined_call(value);
  NumericAccumulator numbers(kNumbers);
  if (constant_) {
    numbers.absorb(*constant_);
    if (!undefined_marker && numbers.product_is_zero()) return false;
  }
  if (!value.is_number()) return combine(value, numbers.product_coefficient());
  if (!numbers.absorb(value) || (!undefined_marker && numbers.product_is_zero())) return false;
  // A Float and an exact number kept apart are the full product's to place.
  if (numbers.keeps_numbers_apart()) return false;
  std::optional<Expression> coefficient = numbers.product_coefficient();
  // A coefficient that becomes a lost Float is the full product's to judge:
  // beside a lost call, its numbers stay exact (simplify/lost_scale_value.hpp).
  // One already lost stays so whatever joins it.
  const auto lost = [](const std::optional<Expression>& c) { return c && c->is_float() && is_lost_float(c->float_value()); };
  if (lost(coefficient) && !lost(constant_)) return false;
  constant_ = std::move(coefficient);
  return true;
}

bool ProductChain::combine(const Expression& simplified, std::optional<Expression> coefficient) {
  // The full product simplifies each non-numeric factor once more.
  Expression factor = simplified.simplify();
  if (factor.is_number()) return false;
  const bool commutative = factor.is_commutative();
  if (!items_.sorted() || !commutative) {
    // Neither merged nor sorted: the factor joins at the end.
    if (!commutative) items_.stop_sorting();
    place(std::nullopt, std::move(factor), std::move(coefficient));
    return true;
  }
  const Expression base = factor.is_pow() ? factor.base() : factor;
  const Expression exponent = factor.is_pow() ? factor.exponent() : Expression::integer(1);
  std::optional<Items::Handle> like;
  Expression item;
  if (const auto found = by_base_.find(base); found != by_base_.end()) {
    like = found->second;
    const Power& group = found->second->payload;
    const Expression exponents[] = {group.exponent, exponent};
    item = rebuild_power(group.base, merged_exponent(exponents));
  } else {
    item = rebuild_power(base, exponent);
  }
  if (item.is_number() || !item.is_commutative() || !orders_consistently(item)) return false;
  place(like, std::move(item), std::move(coefficient));
  return true;
}

void ProductChain::place(std::optional<Items::Handle> like, Expression item, std::optional<Expression> coefficient) {
  std::optional<Power> stable = stable_factor(item);
  if (like) {
    by_base_.erase((*like)->payload.base);
    undefined_ -= is_undefined_call((*like)->item);
  }
  const bool sorted = items_.sorted();
  const bool settled = stable && (!sorted || !by_base_.contains(stable->base));
  undefined_ += is_undefined_call(item);
  Items::Entry entry{std::move(item), settled ? std::move(*stable) : Power{}};
  const auto placed = like ? items_.replace(*like, std::move(entry)) : items_.append(std::move(entry));
  if (settled && sorted) by_base_.emplace(placed->payload.base, placed);
  note_depth(placed->item);
  finish(std::move(coefficient), settled);
}

}  // namespace quorvane::simplify
