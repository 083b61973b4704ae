#pragma once
// The canonical sum of a chain a + b + c + ... read from the left: after
// every step it is exactly Expression::add({previous sum, next term}), but
// a term that only joins a sum of stable terms is placed into it (or merged
// with its like term) without taking the whole sum apart again, so a chain
// of n terms costs about n log n instead of n² log n.
//
// The fast step applies while the sum holds at least two terms, each of
// which the canonical sum would rebuild unchanged, and the new term neither
// completes a sin²+cos² pair nor breaks the consistency of the canonical
// order; a term that flattens (a sum, or a number times a sum) takes it
// only when each of its summands opens a group of its own. Every other step
// runs the full constructor.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/expression.hpp"
#include "simplify/chain_items.hpp"
#include "simplify/like_terms.hpp"

namespace quorvane {

class SumChain {
 public:
  // Sums of fewer terms than `fast_from` always take the full constructor.
  static constexpr std::size_t kDefaultFastFrom = 8;
  explicit SumChain(Expression first, std::size_t fast_from = kDefaultFastFrom);

  void add(const Expression& term);
  Expression value() const;
  // The nesting depth of value(), or a bound above it that stays below
  // kMaxExpressionDepth.
  std::uint32_t depth() const;
  // The elements that full constructor steps have taken so far: the work
  // that grows quadratically when the fast step cannot be used.
  std::uint64_t full_step_work() const noexcept { return full_step_work_; }
  // Whether the next operand can take the fast step.
  bool in_fast_form() const noexcept { return fast_; }

 private:
  struct Term {
    Expression coefficient;
    Expression rest;
    std::optional<LikeTermKey> key;
    bool commutative = true;
  };
  using Items = ChainItems<Term>;

  static std::optional<Term> stable_term(const Expression& item, bool commutative);
  bool placeable(const Expression& item, bool commutative) const;
  bool try_fast_add(const Expression& term);
  static std::optional<std::vector<Expression>> flatten_once(const Expression& term);
  bool try_fast_add_new_terms(const std::vector<Expression>& summands);
  bool merge_into(Items::Handle like, const Expression& coefficient, std::optional<Expression> total);
  void note_noncommutative();
  void settle(Items::Handle placed, bool settled);
  void finish(std::optional<Expression> total, bool settled);
  void adopt(const Expression& sum);
  void materialize();
  void reset_fast_form();

  std::size_t fast_from_;
  std::size_t adopt_from_;
  bool fast_ = false;
  std::uint64_t full_step_work_ = 0;
  Expression value_;  // when not fast
  // The fast form: the numeric total and the other terms in order.
  std::optional<Expression> total_;
  Items items_;
  std::unordered_map<LikeTermKey, Items::Handle, LikeTermKeyHash> by_key_;
  std::size_t noncommutative_ = 0;
  std::uint32_t depth_bound_ = 0;
};

}  // namespace quorvane
