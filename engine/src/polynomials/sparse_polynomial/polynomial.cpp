/*
 * Does term-by-term arithmetic on polynomials stored as a map from monomial to coefficient, and
 * turns them into symbolic expressions. The arithmetic methods are const and build a new
 * polynomial; scale and add finish by erasing zero coefficients. For output, sorted_terms fixes a
 * descending order and to_expression builds one expression per term from it, then joins them into
 * a sum.
 */
#include "polynomials/sparse_polynomial/polynomial.hpp"

#include <algorithm>
#include <limits>

#include "simplify/powers.hpp"

namespace quorvane::inline polynomials {

std::optional<Monomial> SparsePolynomial::leading_monomial(MonomialOrder order) const {
  const Monomial* best = nullptr;
  for (const auto& [m, c] : terms) {
    // The strict comparison keeps the earlier term on a tie; best points into terms, so nothing is
    // copied until the return.
    if (!best || compare_exponents<std::uint64_t>(order, m.exponents, best->exponents) > 0) best = &m;
  }
  if (!best) return std::nullopt;
  return *best;
}

SparsePolynomial SparsePolynomial::mul_monomial(std::span<const std::uint64_t> m) const {
  SparsePolynomial out{{}, num_vars};
  out.terms.reserve(terms.size());
  for (const auto& [mono, c] : terms) {
    Monomial shifted = mono;
    const std::size_t n = std::min(shifted.exponents.size(), m.size());
    for (std::size_t i = 0; i < n; ++i) {
      auto& e = shifted.exponents[i];
      // Saturates instead of wrapping: the test against max - e runs before the addition, so it
      // cannot overflow itself.
      e = m[i] > std::numeric_limits<std::uint64_t>::max() - e ? std::numeric_limits<std::uint64_t>::max() : e + m[i];
    }
    out.terms.emplace(std::move(shifted), c);
  }
  return out;
}

SparsePolynomial SparsePolynomial::neg() const {
  SparsePolynomial out = *this;
  for (auto& [m, c] : out.terms) c = -c;
  return out;
}

SparsePolynomial SparsePolynomial::scale(const mpq_class& factor) const {
  SparsePolynomial out = *this;
  for (auto& [m, c] : out.terms) c *= factor;
  // A zero factor turns every coefficient to zero, so the result is then the empty map, the form
  // of the zero polynomial.
  std::erase_if(out.terms, [](const auto& t) { return sgn(t.second) == 0; });
  return out;
}

SparsePolynomial SparsePolynomial::add(const SparsePolynomial& other) const {
  SparsePolynomial out = *this;
  for (const auto& [m, c] : other.terms) {
    // On a monomial already present try_emplace changes nothing, and the coefficient is added
    // instead. Adding -3x to 3x leaves 0x, which the erase below removes.
    auto [it, inserted] = out.terms.try_emplace(m, c);
    if (!inserted) it->second += c;
  }
  std::erase_if(out.terms, [](const auto& t) { return sgn(t.second) == 0; });
  return out;
}

// The pointers refer into terms, so the result must not outlive this polynomial or a change that
// removes its terms.
std::vector<std::pair<const Monomial*, const mpq_class*>> SparsePolynomial::sorted_terms() const {
  std::vector<std::pair<const Monomial*, const mpq_class*>> out;
  out.reserve(terms.size());
  for (const auto& [m, c] : terms) out.emplace_back(&m, &c);
  // Vector comparison is lexicographic, so {2,0} comes before {1,5}, whatever order the map
  // iterates in.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first->exponents > b.first->exponents; });
  return out;
}

namespace {

Expression monomial_expression(const Monomial& m, std::span<const Symbol> variables) {
  std::vector<Expression> factors;
  const std::size_t n = std::min(m.exponents.size(), variables.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t e = m.exponents[i];
    if (e == 0) continue;
    Expression v = Expression::symbol(variables[i]);
    factors.push_back(e == 1 ? v : simplify_power(v, Expression::integer(static_cast<std::int64_t>(e))));
  }
  if (factors.empty()) return Expression::integer(1);
  if (factors.size() == 1) return factors[0];
  return Expression::raw_mul(std::move(factors));
}

Expression term_expression(const Monomial& m, const mpq_class& c, std::span<const Symbol> variables) {
  Expression mono = monomial_expression(m, variables);
  if (c == 1) return mono;
  Expression coefficient = c == -1 ? Expression::integer(-1) : Expression::number(Number::lowest_terms_rational(c));
  // Splices the factors in to keep the product flat: 2 with x^2·y gives (2, x^2, y), not 2 times a
  // nested product.
  if (mono.is_mul()) {
    std::vector<Expression> factors{coefficient};
    for (const auto& f : mono.operands()) factors.push_back(f);
    return Expression::raw_mul(std::move(factors));
  }
  // A constant term has the empty product 1 as its monomial, so the coefficient stands alone.
  if (mono.is_integer(1)) return coefficient;
  return Expression::raw_mul({coefficient, mono});
}

}  // namespace

Expression SparsePolynomial::to_expression(std::span<const Symbol> variables) const {
  std::vector<Expression> out;
  for (const auto& [m, c] : sorted_terms()) out.push_back(term_expression(*m, *c, variables));
  if (out.empty()) return Expression::integer(0);
  if (out.size() == 1) return out[0];
  return Expression::raw_add(std::move(out));
}

}  // namespace quorvane::polynomials
