#pragma once
// The skeleton that the canonical sum and product chains share. A chain
// holds either the value the full constructor built last or a fast form: a
// numeric constant (the total of a sum, the coefficient of a product) and
// the other elements in ChainItems. A step goes through the fast form where
// the operation allows it and through the full constructor otherwise; a
// value the full constructor built is adopted into the fast form once it
// has `fast_from` elements and each of them is stable.
//
// `Operation` (SumChain, ProductChain) derives from this and supplies, by
// static dispatch so that no step pays a virtual call:
//   kNumbers                          how its numbers gather
//   is_node(e), build(v), raw_build(v), identity()
//                                     its node, full and raw constructors,
//                                     and the value of no operand
//   try_fast_step(operand)            the fast step; false leaves the chain
//                                     as it was, for the full step
//   stable_element(item, commutative) the payload of an element the full
//                                     constructor rebuilds into itself
//   index_adopted(handle)             registers an adopted element; false
//                                     when it clashes with an earlier one
//   adopted(noncommutative)           the count of noncommuting elements of
//                                     an adopted value
//   clear_index()                     forgets what index_adopted built
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/expression.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/chain_items.hpp"
#include "simplify/numeric_accumulator.hpp"

namespace quorvane::inline simplify {

template <class Operation, class Payload>
class OperandChain {
 public:
  // Chains of fewer elements than `fast_from` always take the full
  // constructor.
  static constexpr std::size_t kDefaultFastFrom = 8;

  Expression value() const {
    if (!fast_) return value_;
    std::vector<Expression> operands;
    operands.reserve(items_.size() + 1);
    if (constant_) operands.push_back(*constant_);
    for (const auto& entry : items_) operands.push_back(entry.item);
    if (operands.empty()) return Operation::identity();
    if (operands.size() == 1) return std::move(operands[0]);
    return Operation::raw_build(std::move(operands));
  }
  // The nesting depth of value(), or a bound above it that stays below
  // kMaxExpressionDepth.
  std::uint32_t depth() const { return fast_ ? depth_bound_ + 1 : value_.depth(); }
  // The elements that full constructor steps have taken so far: the work
  // that grows quadratically when the fast step cannot be used.
  std::uint64_t full_step_work() const noexcept { return full_step_work_; }
  // Whether the next operand can take the fast step.
  bool in_fast_form() const noexcept { return fast_; }

 protected:
  using Items = ChainItems<Payload>;

  OperandChain(Expression first, std::size_t fast_from)
      : fast_from_(std::max<std::size_t>(fast_from, 2)), adopt_from_(fast_from_), value_(std::move(first)) {}

  // The chain so far joined with one more operand.
  void step(const Expression& operand) {
    if (fast_ && self().try_fast_step(operand)) return;
    Expression previous = value();
    full_step_work_ += Operation::is_node(previous) ? previous.operands().size() + 1 : 2;
    reset_fast_form();
    value_ = Operation::build(std::vector<Expression>{std::move(previous), operand});
    adopt(value_);
  }

  // Whether the fast form stays within kMaxExpressionDepth with the operand.
  bool fits_depth(const Expression& operand) const {
    return std::max(depth_bound_ + 1, operand.depth()) + 1 <= kMaxExpressionDepth;
  }
  void note_depth(const Expression& item) { depth_bound_ = std::max(depth_bound_, item.depth()); }

  // The end of a fast step. The next full constructor would treat these
  // differently, so they leave the fast form: a single element is not
  // rebuilt, an unstable one changes.
  void finish(std::optional<Expression> constant, bool settled) {
    constant_ = std::move(constant);
    if (!settled || items_.size() < 2 || depth_bound_ + 2 > kMaxExpressionDepth) materialize();
  }

  std::optional<Expression> constant_;  // the numeric total or coefficient of the fast form
  Items items_;                         // the other elements of the fast form, in order

 private:
  Operation& self() { return static_cast<Operation&>(*this); }

  void reset_fast_form() {
    fast_ = false;
    constant_.reset();
    items_ = Items();
    depth_bound_ = 0;
    self().clear_index();
  }

  void materialize() {
    value_ = value();
    reset_fast_form();
  }

  void adopt(const Expression& whole) {
    if (!Operation::is_node(whole) || whole.operands().size() < adopt_from_) return;
    const auto operands = whole.operands();
    std::size_t first = 0;
    if (operands[0].is_number()) {
      NumericAccumulator probe(Operation::kNumbers);
      if (!probe.absorb(operands[0])) return;
      first = 1;
    }
    std::vector<bool> commutative;
    commutative.reserve(operands.size());
    for (const Expression& e : operands) commutative.push_back(e.is_commutative());
    const std::size_t noncommutative = std::count(commutative.begin() + first, commutative.end(), false);
    if (noncommutative > 0) items_.stop_sorting();
    CanonicalOrder order(/*elements_commute=*/true);
    bool adopted = operands.size() - first >= 2;
    for (std::size_t i = first; adopted && i < operands.size(); ++i) {
      const Expression& item = operands[i];
      if (items_.sorted() &&
          (!orders_consistently(item) || (i > first && order.compare(operands[i - 1], item) == Ordering::Greater))) {
        adopted = false;
        break;
      }
      std::optional<Payload> stable = self().stable_element(item, commutative[i]);
      if (!stable) {
        adopted = false;
        break;
      }
      adopted = self().index_adopted(items_.append({item, std::move(*stable)}));
      note_depth(item);
    }
    if (!adopted || depth_bound_ + 2 > kMaxExpressionDepth) {
      reset_fast_form();
      adopt_from_ = 2 * operands.size();  // retried once the chain has doubled
      return;
    }
    fast_ = true;
    if (first == 1) constant_ = operands[0];
    self().adopted(noncommutative);
  }

  std::size_t fast_from_;
  std::size_t adopt_from_;
  bool fast_ = false;
  std::uint64_t full_step_work_ = 0;
  Expression value_;  // when not fast
  std::uint32_t depth_bound_ = 0;
};

}  // namespace quorvane::simplify
