#pragma once
// An exact multivariate polynomial: a map from monomial to rational
// coefficient. No entry holds a zero coefficient; the zero polynomial is the
// empty map. Coefficients are in lowest terms, as sparse_from_expression
// reads them and the arithmetic of mpq_class keeps them. Every monomial has
// num_vars exponents. Operations return new polynomials and copy num_vars
// from their (first) operand.
#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "polynomials/sparse_polynomial/monomial.hpp"

namespace quorvane::inline polynomials {

struct SparsePolynomial {
  std::unordered_map<Monomial, mpq_class, MonomialHash> terms;
  std::size_t num_vars = 0;

  bool empty() const noexcept { return terms.empty(); }

  // The greatest monomial under the order; none for the zero polynomial.
  std::optional<Monomial> leading_monomial(MonomialOrder order) const;
  // Every monomial times x^m, exponents added over the shorter length
  // (saturating at the largest exponent; the callers stay far below it).
  SparsePolynomial mul_monomial(std::span<const std::uint64_t> m) const;
  SparsePolynomial neg() const;
  SparsePolynomial add(const SparsePolynomial& other) const;
  // Every coefficient times c (c nonzero).
  SparsePolynomial scale(const mpq_class& c) const;

  // The terms in descending lexicographic order of their exponent vectors.
  std::vector<std::pair<const Monomial*, const mpq_class*>> sorted_terms() const;

  // A raw sum of raw terms, sorted by descending exponent vector (the first
  // variable most significant, whatever order the polynomial was computed
  // under): the monomial as a raw product of the variables and their powers
  // in list order, a coefficient other than ±1 as a Rational number in
  // front, -1 as Integer -1, marked as in lowest terms (so that no hash of
  // the tree reduces it again). Integer 0 for the zero polynomial.
  Expression to_expression(std::span<const Symbol> variables) const;
};

}  // namespace quorvane::polynomials
