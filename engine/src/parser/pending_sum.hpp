#pragma once
// A chain a ± b ± c ... of terms whose canonical sum comes out the same
// whether it is built at once or one term at a time from the left. The
// terms wait and the sum is built once, instead of rebuilding the whole sum
// at every operator.
//
// A term waits when it is an exact number (an Integer, or a Rational of
// 64-bit parts), a settled factor, or a two-factor canonical product of an
// exact coefficient and a settled factor; settled factors must commute,
// order consistently and compare by structure, and none may be a square of
// sine or cosine. Then both builds gather the same exact totals, group the
// same like terms and sort the same list stably. Two things depend on the
// steps, and a term that would meet them does not wait: a numeric total
// with a Rational that passes through zero (the step-by-step total forgets
// that it was a Rational), and like terms with a Rational coefficient (a
// group that vanishes and returns does the same).
#include <cstddef>
#include <cstdint>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "simplify/sum_chain.hpp"

namespace quorvane {

class PendingSum {
 public:
  // Up to this many terms wait: the step-by-step sum of more may already
  // be a sum chain, which counts its work from there on.
  static constexpr std::size_t kMaxTerms = SumChain::kDefaultFastFrom;

  // Adds the term when it may wait; false, and nothing changes, otherwise.
  bool add(const Expression& term);

  std::size_t size() const noexcept { return terms_.size(); }
  // The canonical sum of the terms.
  Expression value() const;
  // A bound on the depth of value().
  std::uint32_t depth() const noexcept { return depth_ + 2; }

 private:
  std::vector<Expression> terms_;
  std::uint32_t depth_ = 0;
  mpq_class total_;  // of the number terms
  bool rational_total_ = false;
};

}  // namespace quorvane
