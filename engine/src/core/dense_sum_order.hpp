#pragma once
// The canonical order of the terms of a sum held as its coefficients
// (core/dense_sum.hpp), worked out from the exponents and coefficients
// without building a term's tree.
#include <cstdint>

#include "core/dense_sum.hpp"

namespace quorvane::inline core {

// Writes into `order` (terms.size() places) the places of the terms, read
// by rising exponent, in the canonical order of their trees: the number
// first, then the powers without a coefficient (x before its powers, the
// powers in the order of their exponents' texts), then the terms with a
// coefficient, by coefficient and then as the powers.
void canonical_term_order(const DenseSumTerms& terms, std::uint32_t* order);

}  // namespace quorvane::core
