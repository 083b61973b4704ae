#pragma once
// Small list helpers shared by the rewrites that take factors out of
// products and split terms into coefficients and rests.
#include <optional>
#include <span>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// No factor: Integer 1; one factor: that factor; more: their canonical
// product in the given order.
Expression product_of_factors(std::vector<Expression> factors);

// The product without its first factor structurally equal to d (combined as
// product_of_factors), or nothing when no factor equals d.
std::optional<Expression> remove_first_factor(const Expression& product, const Expression& d);

// A product whose factors hold products (as the canonical sum builds its
// terms, [coefficient, rest-product]) as one raw product of all its factors
// in order; anything else unchanged.
Expression flattened_product(const Expression& e);

// The exact value of an Integer or BigInteger number.
mpz_class integer_of(const Expression& e);
bool is_exact_integer(const Expression& e) noexcept;

// A term read as an integer coefficient times a rest: an Integer n gives
// (n, 1); a product gives the product of its Integer factors and the rest of
// its factors (combined as product_of_factors); anything else (1, term).
struct CoefficientAndRest {
  mpz_class coefficient;
  Expression rest;
};
CoefficientAndRest split_integer_coefficient(const Expression& term);

// Like terms grouped by structurally equal rests in first-seen order, with
// their coefficients added exactly.
std::vector<CoefficientAndRest> group_by_integer_coefficient(std::span<const Expression> terms);

// Appends coefficient·rest as one term: nothing for 0, the rest alone for 1,
// the coefficient alone for the rest Integer 1, else their canonical product.
void push_scaled_term(std::vector<Expression>& out, const mpz_class& coefficient, const Expression& rest);

}  // namespace quorvane::simplify
