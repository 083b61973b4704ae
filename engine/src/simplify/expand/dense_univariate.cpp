#include "simplify/expand/dense_univariate.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include <gmpxx.h>

#include "core/dense_sum.hpp"
#include "core/power_of_two_digits.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/expand/expansion_terms.hpp"
#include "simplify/expand/univariate_terms.hpp"
#include "simplify/expand/packed_monomials.hpp"

namespace quorvane::inline simplify {

namespace {

using Dense = std::vector<mpz_class>;  // constant first, no trailing zero

// Products of lists at least this long (both) go through one product of
// integers, while the two values take at most kMaxPackedProductBits;
// others are multiplied coefficient by coefficient, as the expansion on
// exponent vectors multiplies them.
constexpr std::size_t kPackedProductLength = 6;
constexpr std::size_t kMaxPackedProductBits = std::size_t{1} << 24;

bool fits_word(const mpz_class& v) { return mpz_fits_slong_p(v.get_mpz_t()) != 0; }

void trim(Dense& p) {
  while (!p.empty() && sgn(p.back()) == 0) p.pop_back();
}

std::size_t term_count(const Dense& p) {
  return static_cast<std::size_t>(std::count_if(p.begin(), p.end(), [](const mpz_class& c) { return sgn(c) != 0; }));
}

// The terms the term-by-term expansion counts for its bound on
// distribution: a sum's terms, or 1 for a single term or zero.
std::size_t spread(std::size_t terms) { return terms >= 2 ? terms : 1; }

class DenseExpansion {
 public:
  explicit DenseExpansion(const Symbol& x) : x_(x) {}
  std::optional<Dense> of(const Expression& e);

 private:
  std::optional<Dense> product(const Dense& a, const Dense& b);
  std::optional<Dense> power(const Expression& e);
  std::optional<Dense> checked(Dense p) const;
  std::optional<Dense> dense_sum(const DenseSumTerms& terms) const;

  const Symbol& x_;
};

// None when a coefficient passes the size the expansion keeps exact, or
// the degree passes the packed exponents the tree is built from.
std::optional<Dense> DenseExpansion::checked(Dense p) const {
  trim(p);
  if (p.size() > std::size_t{kMaxPackedExponent} + 1) return std::nullopt;
  for (const mpz_class& c : p)
    if (mpz_sizeinbase(c.get_mpz_t(), 2) > expansion::kMaxCoefficientBits) return std::nullopt;
  return p;
}

// A sum held as its coefficients, read as they stand.
std::optional<Dense> DenseExpansion::dense_sum(const DenseSumTerms& terms) const {
  if (terms.degree() > kMaxPackedExponent) return std::nullopt;
  Dense p(std::size_t{terms.degree()} + 1);
  for (std::size_t i = 0; i < terms.size(); ++i) mpz_set(p[terms[i].exponent].get_mpz_t(), terms[i].coefficient);
  return checked(std::move(p));
}

std::optional<Dense> DenseExpansion::product(const Dense& a, const Dense& b) {
  if (a.empty() || b.empty()) return Dense{};
  const std::size_t ta = term_count(a), tb = term_count(b);
  if ((ta >= 2 || tb >= 2) && spread(ta) > kMaxDistributedProducts / spread(tb)) return std::nullopt;
  // The canonical product of two machine numbers past 64 bits is a
  // Rational with denominator 1: the constant terms multiply so.
  if (sgn(a[0]) != 0 && sgn(b[0]) != 0 && fits_word(a[0]) && fits_word(b[0]) && !fits_word(a[0] * b[0]))
    return std::nullopt;
  if (a.size() + b.size() - 1 > std::size_t{kMaxPackedExponent} + 1) return std::nullopt;
  // At 2^bits, with bits past every coefficient the product can have, the
  // digits of the product of the two values are the coefficients.
  const std::size_t bits = widest_coefficient_bits(a) + widest_coefficient_bits(b) +
                           static_cast<std::size_t>(std::bit_width(std::min(a.size(), b.size()))) + 2;
  if (std::min(a.size(), b.size()) >= kPackedProductLength && bits <= kMaxPackedProductBits / (a.size() + b.size()))
    return checked(balanced_digits(value_at_power_of_two(a, bits) * value_at_power_of_two(b, bits), bits));
  std::vector<std::size_t> b_terms;
  for (std::size_t j = 0; j < b.size(); ++j)
    if (sgn(b[j]) != 0) b_terms.push_back(j);
  Dense out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (sgn(a[i]) == 0) continue;
    for (const std::size_t j : b_terms) mpz_addmul(out[i + j].get_mpz_t(), a[i].get_mpz_t(), b[j].get_mpz_t());
  }
  return checked(std::move(out));
}

std::optional<Dense> DenseExpansion::power(const Expression& e) {
  const std::int64_t n = e.exponent().integer_value();
  const Expression& base = e.base();
  if (base.is_symbol()) {
    if (n > kMaxPackedExponent) return std::nullopt;
    Dense p(static_cast<std::size_t>(n) + 1);
    p.back() = 1;
    return p;
  }
  if (n > kMaxExpandedExponent) return std::nullopt;
  if (n == 0) return Dense{1};
  std::optional<Dense> b = of(base);
  if (!b || n == 1) return b;
  // The square of a binomial is formed from its pieces, a^2, 2·a·b and
  // b^2, whose canonical powers and products keep machine numbers only
  // while the coefficients stay small; the expansion on exponent vectors
  // decides the rest.
  if (n == 2 && base.is_add() && base.operands().size() == 2) return std::nullopt;
  // E^n as ((E·E)·E)…, each step within the bound on distribution.
  std::optional<Dense> acc = b;
  for (std::int64_t k = 1; acc && k < n; ++k) acc = product(*acc, *b);
  return acc;
}

std::optional<Dense> DenseExpansion::of(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: {
      if (e.is_integer()) return e.integer_value() == 0 ? Dense{} : Dense{mpz_class(static_cast<long>(e.integer_value()))};
      if (!e.is_big_integer()) return std::nullopt;
      return checked(Dense{e.big_integer_value()});
    }
    case ExprKind::Symbol: return Dense{0, 1};
    case ExprKind::Add: {
      if (e.holds_dense_terms() && e.dense_terms().symbol() == x_) return dense_sum(e.dense_terms());
      Dense sum;
      for (const Expression& t : e.operands()) {
        if (UnivariateMonomial m; read_univariate_monomial(t, x_, m) && m.exponent <= kMaxPackedExponent) {
          const auto k = static_cast<std::size_t>(m.exponent);
          if (k >= sum.size()) sum.resize(k + 1);
          if (m.coefficient == nullptr) sum[k] += 1;
          else add_whole_number(sum[k], *m.coefficient);
          continue;
        }
        std::optional<Dense> p = of(t);
        if (!p) return std::nullopt;
        if (p->size() > sum.size()) sum.resize(p->size());
        for (std::size_t i = 0; i < p->size(); ++i) sum[i] += (*p)[i];
      }
      return checked(std::move(sum));
    }
    case ExprKind::Mul: {
      const auto factors = e.operands();
      if (factors.empty()) return Dense{1};
      std::optional<Dense> acc = of(factors[0]);
      for (std::size_t i = 1; acc && i < factors.size(); ++i) {
        std::optional<Dense> next = of(factors[i]);
        if (!next) return std::nullopt;
        acc = product(*acc, *next);
      }
      return acc;
    }
    case ExprKind::Pow: return power(e);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Expression> expand_univariate(const Expression& e, const Expression& symbol) {
  const Symbol x = symbol.symbol();
  DenseExpansion expansion(x);
  std::optional<Dense> p = expansion.of(e);
  if (!p) return std::nullopt;
  UnivariateTerms terms;
  for (std::size_t k = 0; k < p->size(); ++k)
    if (sgn((*p)[k]) != 0) terms.emplace_back(static_cast<std::uint32_t>(k), std::move((*p)[k]));
  return univariate_tree(x, std::move(terms));
}

}  // namespace quorvane::simplify
