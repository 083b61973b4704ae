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
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/expression.hpp"
#include "simplify/like_terms.hpp"
#include "simplify/numeric_accumulator.hpp"
#include "simplify/operand_chain.hpp"

namespace quorvane::inline simplify {

namespace chain_payload {
// A stable term of the sum: its coefficient, the rest and its like-term key.
struct Term {
  Expression coefficient;
  Expression rest;
  std::optional<LikeTermKey> key;
  bool commutative = true;
};
}  // namespace chain_payload

class SumChain : public OperandChain<SumChain, chain_payload::Term> {
 public:
  explicit SumChain(Expression first, std::size_t fast_from = kDefaultFastFrom);

  void add(const Expression& term) { step(term); }

 private:
  using Chain = OperandChain<SumChain, chain_payload::Term>;
  using Term = chain_payload::Term;
  friend Chain;

  static constexpr NumericAccumulator::Operation kNumbers = NumericAccumulator::Operation::Sum;
  static bool is_node(const Expression& e) { return e.is_add(); }
  static Expression build(std::vector<Expression> terms) { return Expression::add(std::move(terms)); }
  static Expression raw_build(std::vector<Expression> terms) { return Expression::raw_add(std::move(terms)); }
  static Expression identity() { return Expression::integer(0); }

  static std::optional<Term> stable_element(const Expression& item, bool commutative);
  bool index_adopted(Items::Handle placed) { return by_key_.emplace(*placed->payload.key, placed).second; }
  void adopted(std::size_t noncommutative) { noncommutative_ = noncommutative; }
  void clear_index() {
    by_key_.clear();
    noncommutative_ = 0;
  }

  bool placeable(const Expression& item, bool commutative) const;
  bool try_fast_step(const Expression& term);
  static std::optional<std::vector<Expression>> flatten_once(const Expression& term);
  bool try_fast_add_new_terms(const std::vector<Expression>& summands);
  bool merge_into(Items::Handle like, const Expression& coefficient, std::optional<Expression> total);
  void note_noncommutative();
  void settle(Items::Handle placed, bool settled);

  std::unordered_map<LikeTermKey, Items::Handle, LikeTermKeyHash> by_key_;
  std::size_t noncommutative_ = 0;
};

}  // namespace quorvane::simplify
