#pragma once
// The canonical product: flattening, one numeric coefficient in front, a
// zero factor giving zero, powers of equal bases merged, and the canonical
// order when every factor commutes.
#include <span>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

Expression simplify_multiplication(std::span<const Expression> factors);

// The product node of factors in the form the canonical product gives them
// (at most one number, standing first, in lowest terms; the others in the
// canonical order, no two of them powers of one base), marked as its own
// simplification when simplifying it again is known to change nothing;
// `order_kept`: sorting the factors again would leave them as they are.
Expression canonical_product_node(std::vector<Expression> factors, bool order_kept = true);

// A number that the canonical product keeps as it is as the coefficient in
// front of other factors, given in lowest terms: exact, neither zero nor
// one, no Rational with denominator 1, and in its normal kind.
bool settled_coefficient(const Expression& c);

}  // namespace quorvane::simplify
