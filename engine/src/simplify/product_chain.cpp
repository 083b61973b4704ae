#include "simplify/product_chain.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "simplify/canonical_order.hpp"
#include "simplify/identical_trees.hpp"
#include "simplify/numeric_accumulator.hpp"
#include "simplify/power_combining.hpp"
#include "simplify/powers.hpp"
#include "simplify/sums.hpp"

namespace quorvane {

namespace {

// How the canonical product rebuilds the group of a base from the sum of
// its exponents.
Expression rebuild_power(const Expression& base, const Expression& exponent) {
  return exponent.is_integer(1) ? base : simplify_power(base, exponent);
}

bool is_undefined_call(const Expression& e) { return e.is_function("undefined"); }

}  // namespace

ProductChain::ProductChain(Expression first, std::size_t fast_from)
    : fast_from_(std::max<std::size_t>(fast_from, 2)), adopt_from_(fast_from_), value_(std::move(first)) {}

Expression ProductChain::value() const {
  if (!fast_) return value_;
  std::vector<Expression> factors;
  factors.reserve(items_.size() + 1);
  if (coefficient_) factors.push_back(*coefficient_);
  for (const auto& entry : items_) factors.push_back(entry.item);
  if (factors.empty()) return Expression::integer(1);
  if (factors.size() == 1) return std::move(factors[0]);
  return Expression::raw_mul(std::move(factors));
}

std::uint32_t ProductChain::depth() const { return fast_ ? depth_bound_ + 1 : value_.depth(); }

void ProductChain::multiply(const Expression& factor) {
  if (fast_ && try_fast_multiply(factor)) return;
  Expression previous = value();
  full_step_work_ += previous.is_mul() ? previous.operands().size() + 1 : 2;
  reset_fast_form();
  value_ = Expression::mul(std::vector<Expression>{std::move(previous), factor});
  adopt(value_);
}

void ProductChain::reset_fast_form() {
  fast_ = false;
  coefficient_.reset();
  by_base_.clear();
  items_ = Items();
  undefined_ = 0;
  depth_bound_ = 0;
}

void ProductChain::materialize() {
  value_ = value();
  reset_fast_form();
}

// A factor that the next canonical product simplifies into itself and, read
// as a power, rebuilds into itself, so it can stay as it is.
std::optional<ProductChain::Power> ProductChain::stable_factor(const Expression& item) {
  if (item.is_number() || item.is_mul()) return std::nullopt;
  if (!identical_trees(item.simplify(), item)) return std::nullopt;
  Power power = item.is_pow() ? Power{item.base(), item.exponent()} : Power{item, Expression::integer(1)};
  if (!identical_trees(rebuild_power(power.base, power.exponent), item)) return std::nullopt;
  return power;
}

void ProductChain::adopt(const Expression& product) {
  if (!product.is_mul() || product.operands().size() < adopt_from_) return;
  const auto factors = product.operands();
  std::size_t first = 0;
  if (factors[0].is_number()) {
    NumericAccumulator probe(NumericAccumulator::Operation::Product);
    if (!probe.absorb(factors[0])) return;
    first = 1;
  }
  if (!std::all_of(factors.begin(), factors.end(), [](const Expression& f) { return f.is_commutative(); }))
    items_.stop_sorting();
  CanonicalOrder order(/*elements_commute=*/true);
  bool adopted = factors.size() - first >= 2;
  for (std::size_t i = first; adopted && i < factors.size(); ++i) {
    const Expression& item = factors[i];
    std::optional<Power> stable = stable_factor(item);
    if (!stable || (items_.sorted() && (!orders_consistently(item) ||
                                        (i > first && order.compare(factors[i - 1], item) == Ordering::Greater)))) {
      adopted = false;
      break;
    }
    const auto placed = items_.append({item, std::move(*stable)});
    if (items_.sorted()) adopted = by_base_.emplace(placed->payload.base, placed).second;
    undefined_ += is_undefined_call(item);
    depth_bound_ = std::max(depth_bound_, item.depth());
  }
  if (!adopted || depth_bound_ + 2 > kMaxExpressionDepth) {
    reset_fast_form();
    adopt_from_ = 2 * factors.size();  // retried once the product has doubled
    return;
  }
  fast_ = true;
  if (first == 1) coefficient_ = factors[0];
}

bool ProductChain::try_fast_multiply(const Expression& factor) {
  if (factor.is_mul()) return false;
  if (std::max(depth_bound_ + 1, factor.depth()) + 1 > kMaxExpressionDepth) return false;
  const Expression value = factor.simplify();
  // The coefficient is gathered again from the previous one, as the full
  // product does, with its zero rule.
  const bool undefined_marker = undefined_ > 0 || is_undefined_call(value);
  NumericAccumulator numbers(NumericAccumulator::Operation::Product);
  if (coefficient_) {
    numbers.absorb(*coefficient_);
    if (!undefined_marker && numbers.product_is_zero()) return false;
  }
  if (!value.is_number()) return combine(value, numbers.product_coefficient());
  if (!numbers.absorb(value) || (!undefined_marker && numbers.product_is_zero())) return false;
  coefficient_ = numbers.product_coefficient();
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
  depth_bound_ = std::max(depth_bound_, placed->item.depth());
  coefficient_ = std::move(coefficient);
  // The next full product would change an unstable factor.
  if (!settled || depth_bound_ + 2 > kMaxExpressionDepth)
    materialize();
}

}  // namespace quorvane
