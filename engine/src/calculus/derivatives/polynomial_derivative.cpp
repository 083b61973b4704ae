/*
 * Differentiates a sum on its coefficients alone, without applying the derivative rules to each
 * term. A sum already held as dense terms in x takes the limb-level path; another sum has its
 * terms read one by one as monomials, and the first that does not fit ends the attempt with none.
 * Both paths hand exponent and coefficient pairs to univariate_tree, which builds the result.
 */
#include "calculus/derivatives/polynomial_derivative.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/dense_sum.hpp"
#include "core/flat_integers.hpp"
#include "simplify/expand/univariate_terms.hpp"

namespace quorvane::inline calculus {

namespace {

// k·c·x^(k−1) for each term c·x^k of a sum held as its coefficients, the
// products k·c written into one block of limbs.
Expression derivative_of_dense_terms(const DenseSumTerms& terms) {
  FlatIntegers products;
  std::vector<std::uint32_t> exponents;
  exponents.reserve(terms.size());
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const auto [k, c] = terms[i];
    if (k == 0) continue;
    const std::size_t size = mpz_size(c);
    // The product of a size-limb magnitude and k can need one limb more, which takes the carry
    // mpn_mul_1 returns. With 64-bit limbs, c = 2^64 − 1 and k = 2 leave 2^64 − 2 in the low limb
    // and 1 above it. The sign goes to close separately.
    mp_limb_t* to = products.open(size + 1);
    to[size] = mpn_mul_1(to, mpz_limbs_read(c), static_cast<mp_size_t>(size), k);
    products.close(size + 1, mpz_sgn(c) < 0);
    exponents.push_back(k - 1);
  }
  const std::span<const __mpz_struct> values = products.values();
  std::vector<DenseSumTerm> out(exponents.size());
  // The terms point into products, so that block must outlive the call to univariate_tree.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = {exponents[i], &values[i]};
  return univariate_tree(terms.symbol(), out);
}

}  // namespace

std::optional<Expression> polynomial_derivative(const Expression& sum, const Symbol& x) {
  if (!sum.is_add()) return std::nullopt;
  if (sum.holds_dense_terms() && sum.dense_terms().symbol() == x) return derivative_of_dense_terms(sum.dense_terms());
  const auto terms = sum.operands();
  UnivariateTerms out;
  out.reserve(terms.size());
  std::vector<std::uint32_t> exponents;
  exponents.reserve(terms.size());
  for (const Expression& t : terms) {
    UnivariateMonomial m;
    if (!read_univariate_monomial(t, x, m) || m.exponent > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    if (m.coefficient != nullptr && m.coefficient->is_integer(0)) return std::nullopt;
    // Recorded before constants are skipped, so that two constant terms also count as a repeated
    // exponent.
    exponents.push_back(static_cast<std::uint32_t>(m.exponent));
    if (m.exponent == 0) continue;
    mpz_class c = 0;
    if (m.coefficient == nullptr) c = 1;
    else add_whole_number(c, *m.coefficient);
    if (sgn(c) == 0) return std::nullopt;
    c *= static_cast<unsigned long>(m.exponent);
    out.emplace_back(static_cast<std::uint32_t>(m.exponent - 1), std::move(c));
  }
  // Like terms would merge in the canonical sum: only distinct exponents
  // are taken here.
  std::sort(exponents.begin(), exponents.end());
  if (std::adjacent_find(exponents.begin(), exponents.end()) != exponents.end()) return std::nullopt;
  return univariate_tree(x, out);
}

}  // namespace quorvane::calculus
