#pragma once
// A multivariate polynomial as flat term lists: the exponent vector of term
// i occupies exponents[i·num_vars, (i + 1)·num_vars) and its coefficient is
// coefficients[i]. The gcd kernel reads and writes this form, so that a
// polynomial read from an expression costs no allocation per term beyond
// its coefficient.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <gmpxx.h>

#include "polynomials/sparse_polynomial/polynomial.hpp"

namespace quorvane::inline polynomials {

struct FlatPolynomial {
  std::size_t num_vars = 0;
  std::vector<std::uint64_t> exponents;
  std::vector<mpq_class> coefficients;

  std::size_t size() const noexcept { return coefficients.size(); }
  bool empty() const noexcept { return coefficients.empty(); }
  std::span<const std::uint64_t> exponents_of(std::size_t i) const noexcept {
    return {exponents.data() + i * num_vars, num_vars};
  }

  // Sorts the terms into descending lexicographic order of their exponent
  // vectors (the first variable most significant), adds up the
  // coefficients of equal vectors and drops the zero ones: the normal form
  // every reader hands on.
  void normalize();

  // The terms of p in normal form.
  static FlatPolynomial from_sparse(const SparsePolynomial& p);
  SparsePolynomial to_sparse() const;
};

}  // namespace quorvane::polynomials
