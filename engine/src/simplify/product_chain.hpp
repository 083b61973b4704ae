#pragma once
// The canonical product of a chain a * b * c * ... read from the left:
// after every step it is exactly Expression::mul({previous product, next
// factor}), but a factor that only joins a product of stable factors is
// placed into it (or merged with the power of the same base) without
// taking the whole product apart again, so a chain of n factors costs about
// n log n instead of n² log n.
//
// The fast step applies while the product holds at least two factors
// besides its coefficient, each of which the canonical product would
// rebuild unchanged, and the new factor neither flattens, nor makes the
// product zero, nor merges into a number, nor breaks the consistency of the
// canonical order; every other step runs the full constructor.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "core/expression.hpp"
#include "simplify/chain_items.hpp"

namespace quorvane {

class ProductChain {
 public:
  // Products of fewer factors than `fast_from` always take the full
  // constructor.
  static constexpr std::size_t kDefaultFastFrom = 8;
  explicit ProductChain(Expression first, std::size_t fast_from = kDefaultFastFrom);

  void multiply(const Expression& factor);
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
  // A factor read as a power: its base and exponent.
  struct Power {
    Expression base;
    Expression exponent;
  };
  using Items = ChainItems<Power>;

  static std::optional<Power> stable_factor(const Expression& item);
  bool try_fast_multiply(const Expression& factor);
  bool combine(const Expression& simplified, std::optional<Expression> coefficient);
  void place(std::optional<Items::Handle> like, Expression item, std::optional<Expression> coefficient);
  void adopt(const Expression& product);
  void materialize();
  void reset_fast_form();

  std::size_t fast_from_;
  std::size_t adopt_from_;
  bool fast_ = false;
  std::uint64_t full_step_work_ = 0;
  Expression value_;  // when not fast
  // The fast form: the numeric coefficient and the other factors in order.
  std::optional<Expression> coefficient_;
  Items items_;
  std::unordered_map<Expression, Items::Handle, ExpressionHash, std::equal_to<>> by_base_;
  std::size_t undefined_ = 0;  // factors that are calls of "undefined"
  std::uint32_t depth_bound_ = 0;
};

}  // namespace quorvane
