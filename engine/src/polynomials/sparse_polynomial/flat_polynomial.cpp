/*
 * Brings flat term lists into normal form and converts them to and from the map-based sparse
 * polynomial. Row i of the exponents and coefficient i form one term, so reordering swaps both
 * together. Conversion from the map ends by normalizing; conversion back needs distinct exponent
 * vectors, which normalizing leaves.
 */
#include "polynomials/sparse_polynomial/flat_polynomial.hpp"

#include <algorithm>
#include <numeric>

namespace quorvane::inline polynomials {

// Coefficients are exchanged, never copied or moved: a moved-from GMP
// rational allocates again, and these lists are rebuilt on every read.
void FlatPolynomial::normalize() {
  const std::size_t n = size();
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
    const auto a = exponents_of(i), b = exponents_of(j);
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end());
  });
  auto row = [&](std::size_t i) { return exponents.begin() + static_cast<std::ptrdiff_t>(i * num_vars); };
  auto swap_terms = [&](std::size_t i, std::size_t j) {
    coefficients[i].swap(coefficients[j]);
    std::swap_ranges(row(i), row(i) + static_cast<std::ptrdiff_t>(num_vars), row(j));
  };
  // Term k takes the place order says, cycle by cycle.
  std::vector<bool> placed(n, false);
  for (std::size_t k = 0; k < n; ++k) {
    if (placed[k]) continue;
    std::size_t j = k;
    // order[j] names the term that belongs in place j: with order 2, 0, 1 the swaps (0, 2) and (2,
    // 1) settle all three places.
    for (; order[j] != k; j = order[j]) {
      swap_terms(j, order[j]);
      placed[j] = true;
    }
    placed[j] = true;
  }
  // Equal vectors are now adjacent: add them up, then keep the non-zero.
  std::size_t kept = 0;
  for (std::size_t r = 0; r < n; ++r) {
    if (kept > 0 && std::equal(row(r), row(r) + static_cast<std::ptrdiff_t>(num_vars), row(kept - 1))) {
      coefficients[kept - 1] += coefficients[r];
      continue;
    }
    // A group's sum is final only once a different vector appears, so a zero sum gives up its slot
    // here: 2x, -2x, 5 leaves 5 in slot 0.
    if (kept > 0 && sgn(coefficients[kept - 1]) == 0) --kept;
    if (r != kept) swap_terms(r, kept);
    ++kept;
  }
  if (kept > 0 && sgn(coefficients[kept - 1]) == 0) --kept;
  coefficients.erase(coefficients.begin() + static_cast<std::ptrdiff_t>(kept), coefficients.end());
  exponents.resize(kept * num_vars);
}

FlatPolynomial FlatPolynomial::from_sparse(const SparsePolynomial& p) {
  FlatPolynomial out;
  out.num_vars = p.num_vars;
  out.exponents.reserve(p.terms.size() * p.num_vars);
  out.coefficients.reserve(p.terms.size());
  for (const auto& [m, c] : p.terms) {
    out.exponents.insert(out.exponents.end(), m.exponents.begin(), m.exponents.end());
    // Pads a short monomial with zeros to a full row. This must precede the push_back, since the
    // row's end is computed from the coefficients already stored.
    out.exponents.resize(out.coefficients.size() * p.num_vars + p.num_vars, 0);
    out.coefficients.push_back(c);
  }
  out.normalize();
  return out;
}

SparsePolynomial FlatPolynomial::to_sparse() const {
  SparsePolynomial out{{}, num_vars};
  out.terms.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) {
    const auto e = exponents_of(i);
    // emplace keeps the first of two equal vectors, so a duplicate's coefficient would be lost,
    // not added.
    out.terms.emplace(Monomial{{e.begin(), e.end()}}, coefficients[i]);
  }
  return out;
}

}  // namespace quorvane::polynomials
