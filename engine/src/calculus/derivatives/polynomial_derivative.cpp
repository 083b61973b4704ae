#include "calculus/derivatives/polynomial_derivative.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "simplify/expand/univariate_terms.hpp"

namespace quorvane::inline calculus {

std::optional<Expression> polynomial_derivative(const Expression& sum, const Symbol& x) {
  if (!sum.is_add()) return std::nullopt;
  const auto terms = sum.operands();
  UnivariateTerms out;
  out.reserve(terms.size());
  KnownPowers powers;
  std::vector<std::uint32_t> exponents;
  exponents.reserve(terms.size());
  for (const Expression& t : terms) {
    UnivariateMonomial m;
    if (!read_univariate_monomial(t, x, m) || m.exponent > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    if (m.coefficient != nullptr && m.coefficient->is_integer(0)) return std::nullopt;
    exponents.push_back(static_cast<std::uint32_t>(m.exponent));
    powers.keep(m);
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
  return univariate_tree(x, std::move(out), powers);
}

}  // namespace quorvane::calculus
