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
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/expression.hpp"
#include "simplify/numeric_accumulator.hpp"
#include "simplify/operand_chain.hpp"

namespace quorvane::inline simplify {

namespace chain_payload {
// A stable factor of the product read as a power: its base and exponent.
struct Power {
  Expression base;
  Expression exponent;
};
}  // namespace chain_payload

class ProductChain : public OperandChain<ProductChain, chain_payload::Power> {
 public:
  explicit ProductChain(Expression first, std::size_t fast_from = kDefaultFastFrom);

  void multiply(const Expression& factor) { step(factor); }

 private:
  using Chain = OperandChain<ProductChain, chain_payload::Power>;
  using Power = chain_payload::Power;
  friend Chain;

  static constexpr NumericAccumulator::Operation kNumbers = NumericAccumulator::Operation::Product;
  static bool is_node(const Expression& e) { return e.is_mul(); }
  static Expression build(std::vector<Expression> factors) { return Expression::mul(std::move(factors)); }
  static Expression raw_build(std::vector<Expression> factors) { return Expression::raw_mul(std::move(factors)); }
  static Expression identity() { return Expression::integer(1); }

  static std::optional<Power> stable_factor(const Expression& item);
  // A factor is stable or not whether or not it commutes.
  static std::optional<Power> stable_element(const Expression& item, bool /*commutative*/) {
    return stable_factor(item);
  }
  bool index_adopted(Items::Handle placed);
  void adopted(std::size_t /*noncommutative*/) {}
  void clear_index() {
    by_base_.clear();
    undefined_ = 0;
  }

  bool try_fast_step(const Expression& factor);
  bool combine(const Expression& simplified, std::optional<Expression> coefficient);
  void place(std::optional<Items::Handle> like, Expression item, std::optional<Expression> coefficient);

  std::unordered_map<Expression, Items::Handle, ExpressionHash, std::equal_to<>> by_base_;
  std::size_t undefined_ = 0;  // factors that are calls of "undefined"
};

}  // namespace quorvane::simplify
