#pragma once
// The terms of a polynomial in one symbol with whole coefficients, as the
// dense paths (expansion, derivatives, gcds) read them from a tree and
// build the canonical tree from them once.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "core/dense_sum.hpp"
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// A term c·x^k read at once: a machine or big integer, the symbol, a power
// of it with a machine Integer exponent of at least 0, or a product of one
// such number and one of those, as the terms of a canonical sum stand. The
// coefficient is the number's, by address (none for 1).
struct UnivariateMonomial {
  const Expression* coefficient = nullptr;
  std::int64_t exponent = 0;
  // The factor x or x^k, by address (none for a number).
  const Expression* power = nullptr;
};

// Whether t reads so in x; m holds it then.
bool read_univariate_monomial(const Expression& t, const Symbol& x, UnivariateMonomial& m);

// to += the machine or big integer n.
void add_whole_number(mpz_class& to, const Expression& n);

// (exponent, coefficient) pairs of distinct exponents, coefficients not 0.
using UnivariateTerms = std::vector<std::pair<std::uint32_t, mpz_class>>;

// Σ c·x^k as the canonical sum builds it from the canonical products
// c·x^k, its terms in canonical order (core/dense_sum_order.hpp). A sum of
// two or more terms is held as its coefficients (core/dense_sum.hpp),
// which works that order out when a reader needs it; one term is its own
// tree, and no terms Integer 0. The terms, of distinct exponents and
// coefficients not 0, come in any order, by rising exponent at least cost.
Expression univariate_tree(const Symbol& x, std::span<const DenseSumTerm> terms);
Expression univariate_tree(const Symbol& x, const UnivariateTerms& terms);

}  // namespace quorvane::simplify
