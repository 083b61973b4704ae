#pragma once
// The canonical order of the terms of a sum held as its coefficients
// (core/dense_sum.hpp), worked out from the exponents and coefficients
// without building a term's tree.
#include <cstddef>
#include <cstdint>

#include "core/dense_sum.hpp"

namespace quorvane::inline core {

// Writes into `order` (terms.size() places) the places of the terms, read
// by rising exponent, in the canonical order of their trees: the number
// first, then the powers without a coefficient (x before its powers, the
// powers in the order of their exponents' texts), then the terms with a
// coefficient, by coefficient and then as the powers.
void canonical_term_order(const DenseSumTerms& terms, std::uint32_t* order);

// The same order read one term at a time, for a reader that stops after
// the first few (an order of two sums stops at their first difference):
// the constant at once, each other term by one pass over the terms for the
// least after the last one read.
class CanonicalTermScan {
 public:
  // Over terms read by rising exponent, which outlive the scan.
  explicit CanonicalTermScan(const DenseSumTerms& terms) noexcept : terms_(terms) {}
  // The next term (requires one left).
  DenseSumTerm next() noexcept;

 private:
  const DenseSumTerms& terms_;
  std::size_t read_ = 0;
  // The place of the last term read other than the constant, if any.
  std::size_t last_ = kNone;
  static constexpr std::size_t kNone = ~std::size_t{0};
};

}  // namespace quorvane::core
