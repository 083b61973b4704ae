#pragma once
// A term read as its numeric coefficient and its other factors.
//
// The canonical sum keeps a coefficient in front of a product as a nested
// product: 2·x·y is held as 2·(x·y). Every reader of a term's coefficient or
// monomial (polynomial coefficients, content, solvers, classification of
// equations, limits, integration) reads through here, so that it sees the
// flat factors 2, x, y whatever the nesting.
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

struct TermParts {
  // The product of the factors that are Numbers; Integer 1 when none.
  Expression coefficient;
  // The other factors, nested products flattened depth first, in order.
  std::vector<Expression> factors;

  // The canonical product of the factors; Integer 1 when there are none.
  Expression monomial() const;
};

TermParts read_term(const Expression& term);

// The factors of e with nested products flattened depth first, in order;
// e itself when it is not a product.
std::vector<Expression> flat_factors(const Expression& e);

}  // namespace quorvane::simplify
