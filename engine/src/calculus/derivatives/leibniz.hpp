#pragma once
// Leibniz's rule for the n-th derivative of a product with a polynomial
// factor: (p·g)^(n) = Σ_{k=0}^{min(n,d)} C(n,k)·p^(k)·g^(n−k) for p of
// degree d in x. Only g is differentiated n times; the d + 1 terms are
// formed once, so x^1000·exp(x) to order 500 costs its 501 terms, where
// differentiating the product order by order would rebuild every term at
// every order.
#include <cstdint>
#include <optional>

#include "calculus/derivatives/derivative.hpp"
#include "core/expression.hpp"

namespace quorvane::inline calculus {

// A product read as p·g: p the product of its factors that are
// polynomials in x (degree at least 1 together), g the product of the
// others, which holds x.
struct PolynomialFactorSplit {
  Expression polynomial;
  std::uint64_t degree;
  Expression rest;
};

// The split of e; none when e is no product, or has no polynomial factor
// in x, or no other factor in x.
std::optional<PolynomialFactorSplit> split_polynomial_factor(const Expression& e, const Symbol& x);

// (p·g)^(n) by Leibniz's rule, the derivatives of p and g collected order
// by order and the terms distributed and merged; none when the budget runs
// out or a derivative of g grows beyond kMaxDerivativeNodes.
std::optional<Expression> leibniz_derivative(const PolynomialFactorSplit& split, const Symbol& x, std::uint32_t n,
                                             DifferentiationBudget& budget);

}  // namespace quorvane::calculus
