#include "simplify/expand/dense_univariate.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include <gmpxx.h>

#include "core/dense_sum.hpp"
#include "core/limb_slots.hpp"
#include "core/power_of_two_digits.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/expand/expansion_terms.hpp"
#include "simplify/expand/univariate_terms.hpp"
#include "simplify/expand/packed_monomials.hpp"

namespace quorvane::inline simplify {

namespace {

using Dense = std::vector<mpz_class>;

// Products of lists at least this long (both) go through one product of
// integers, while the two values take at most kMaxPackedProductBits;
// others are multiplied coefficient by coefficient, as the expansion on
// exponent vectors multiplies them.
constexpr std::size_t kPackedProductLength = 6;
constexpr std::size_t kMaxPackedProductBits = std::size_t{1} << 24;

// The record of a zero read in place.
__mpz_struct zero_record() noexcept {
  static const mp_limb_t kNoLimb = 0;
  __mpz_struct zero;
  mpz_roinit_n(&zero, &kNoLimb, 0);
  return zero;
}

// A polynomial in x, constant first, read through one read-only GMP record
// a coefficient over what holds the values: a list of its own (sums,
// products taken coefficient by coefficient), the digits of a product of
// integers in one block, or the coefficients of a held sum, read in place
// (the expression read outlives the expansion). Moving it keeps every
// record valid, as the values stay where they are.
class Polynomial {
 public:
  explicit Polynomial(Dense list) : list_(std::move(list)) {
    values_.reserve(list_.size());
    for (const mpz_class& c : list_) values_.push_back(*c.get_mpz_t());
  }
  explicit Polynomial(FlatIntegers digits) : digits_(std::move(digits)) {
    const std::span<const __mpz_struct> read = digits_.values();
    values_.assign(read.begin(), read.end());
  }
  explicit Polynomial(const DenseSumTerms& held)
      : values_(std::size_t{held.degree()} + 1, zero_record()), widest_bits_(held.widest_bits()) {
    for (std::size_t i = 0; i < held.size(); ++i) values_[held[i].exponent] = *held[i].coefficient;
  }

  std::span<const __mpz_struct> values() const noexcept { return values_; }
  std::size_t size() const noexcept { return values_.size(); }
  bool empty() const noexcept { return values_.empty(); }
  mpz_srcptr operator[](std::size_t k) const noexcept { return &values_[k]; }
  // Drops the zero coefficients at the top.
  void trim() noexcept {
    while (!values_.empty() && mpz_sgn(&values_.back()) == 0) values_.pop_back();
  }
  // The bits of the widest coefficient's magnitude, as a held sum keeps
  // them or counted.
  std::size_t widest_bits() const noexcept {
    return widest_bits_ != kUncounted ? widest_bits_ : widest_coefficient_bits(values());
  }

 private:
  static constexpr std::size_t kUncounted = ~std::size_t{0};

  Dense list_;
  FlatIntegers digits_;
  std::vector<__mpz_struct> values_;
  std::size_t widest_bits_ = kUncounted;
};

bool fits_word(mpz_srcptr v) { return mpz_fits_slong_p(v) != 0; }

std::size_t term_count(const Polynomial& p) {
  const auto v = p.values();
  return static_cast<std::size_t>(std::count_if(v.begin(), v.end(), [](const __mpz_struct& c) { return mpz_sgn(&c) != 0; }));
}

// The terms the term-by-term expansion counts for its bound on
// distribution: a sum's terms, or 1 for a single term or zero.
std::size_t spread(std::size_t terms) { return terms >= 2 ? terms : 1; }

class DenseExpansion {
 public:
  explicit DenseExpansion(const Symbol& x) : x_(x) {}
  std::optional<Polynomial> of(const Expression& e);

 private:
  std::optional<Polynomial> product(const Polynomial& a, const Polynomial& b);
  std::optional<Polynomial> power(const Expression& e);
  std::optional<Polynomial> checked(Polynomial p, std::size_t bound = std::numeric_limits<std::size_t>::max()) const;

  const Symbol& x_;
};

// None when a coefficient passes the size the expansion keeps exact, or
// the degree passes the packed exponents the tree is built from. Where
// every coefficient is known below 2^bound, none is read.
std::optional<Polynomial> DenseExpansion::checked(Polynomial p, std::size_t bound) const {
  p.trim();
  if (p.size() > std::size_t{kMaxPackedExponent} + 1) return std::nullopt;
  if (bound <= expansion::kMaxCoefficientBits) return p;
  // A coefficient of few limbs is within the bound without counting its bits.
  for (const __mpz_struct& c : p.values())
    if (mpz_size(&c) * GMP_NUMB_BITS > expansion::kMaxCoefficientBits &&
        mpz_sizeinbase(&c, 2) > expansion::kMaxCoefficientBits)
      return std::nullopt;
  return p;
}

std::optional<Polynomial> DenseExpansion::product(const Polynomial& a, const Polynomial& b) {
  if (a.empty() || b.empty()) return Polynomial(Dense{});
  const std::size_t ta = term_count(a), tb = term_count(b);
  if ((ta >= 2 || tb >= 2) && spread(ta) > kMaxDistributedProducts / spread(tb)) return std::nullopt;
  // The canonical product of two machine numbers past 64 bits is a
  // Rational with denominator 1: the constant terms multiply so.
  if (mpz_sgn(a[0]) != 0 && mpz_sgn(b[0]) != 0 && fits_word(a[0]) && fits_word(b[0])) {
    mpz_class constant;
    mpz_mul(constant.get_mpz_t(), a[0], b[0]);
    if (!fits_word(constant.get_mpz_t())) return std::nullopt;
  }
  if (a.size() + b.size() - 1 > std::size_t{kMaxPackedExponent} + 1) return std::nullopt;
  // At 2^bits, with bits past every coefficient the product can have, the
  // digits of the product of the two values are the coefficients.
  const std::size_t bits = a.widest_bits() + b.widest_bits() +
                           static_cast<std::size_t>(std::bit_width(std::min(a.size(), b.size()))) + 2;
  if (std::min(a.size(), b.size()) >= kPackedProductLength && bits <= kMaxPackedProductBits / (a.size() + b.size())) {
    // Each coefficient of the product is below 2^(bits − 2).
    if (limb_slots_pay(a.values(), b.values(), bits))
      return checked(Polynomial(limb_slot_product(a.values(), b.values(), slot_limbs(bits))), bits - 2);
    const mpz_class value = value_at_power_of_two(a.values(), bits) * value_at_power_of_two(b.values(), bits);
    return checked(Polynomial(balanced_flat_digits(value, bits)), bits - 2);
  }
  std::vector<std::size_t> b_terms;
  for (std::size_t j = 0; j < b.size(); ++j)
    if (mpz_sgn(b[j]) != 0) b_terms.push_back(j);
  Dense out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (mpz_sgn(a[i]) == 0) continue;
    for (const std::size_t j : b_terms) mpz_addmul(out[i + j].get_mpz_t(), a[i], b[j]);
  }
  return checked(Polynomial(std::move(out)));
}

std::optional<Polynomial> DenseExpansion::power(const Expression& e) {
  const std::int64_t n = e.exponent().integer_value();
  const Expression& base = e.base();
  if (base.is_symbol()) {
    if (n > kMaxPackedExponent) return std::nullopt;
    Dense p(static_cast<std::size_t>(n) + 1);
    p.back() = 1;
    return Polynomial(std::move(p));
  }
  if (n > kMaxExpandedExponent) return std::nullopt;
  if (n == 0) return Polynomial(Dense{1});
  std::optional<Polynomial> b = of(base);
  if (!b || n == 1) return b;
  // The square of a binomial is formed from its pieces, a^2, 2·a·b and
  // b^2, whose canonical powers and products keep machine numbers only
  // while the coefficients stay small; the expansion on exponent vectors
  // decides the rest.
  if (n == 2 && base.is_add() && base.operand_count() == 2) return std::nullopt;
  // E^n as ((E·E)·E)…, each step within the bound on distribution.
  std::optional<Polynomial> acc = product(*b, *b);
  for (std::int64_t k = 2; acc && k < n; ++k) acc = product(*acc, *b);
  return acc;
}

std::optional<Polynomial> DenseExpansion::of(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: {
      if (e.is_integer())
        return Polynomial(e.integer_value() == 0 ? Dense{} : Dense{mpz_class(static_cast<long>(e.integer_value()))});
      if (!e.is_big_integer()) return std::nullopt;
      return checked(Polynomial(Dense{e.big_integer_value()}));
    }
    case ExprKind::Symbol: return Polynomial(Dense{0, 1});
    case ExprKind::Add: {
      if (e.holds_dense_terms() && e.dense_terms().symbol() == x_) {
        if (e.dense_terms().degree() > kMaxPackedExponent) return std::nullopt;
        // Every coefficient is below 2^(its widest bits), which the sum keeps.
        return checked(Polynomial(e.dense_terms()), e.dense_terms().widest_bits());
      }
      Dense sum;
      for (const Expression& t : e.operands()) {
        if (UnivariateMonomial m; read_univariate_monomial(t, x_, m) && m.exponent <= kMaxPackedExponent) {
          const auto k = static_cast<std::size_t>(m.exponent);
          if (k >= sum.size()) sum.resize(k + 1);
          if (m.coefficient == nullptr) sum[k] += 1;
          else add_whole_number(sum[k], *m.coefficient);
          continue;
        }
        std::optional<Polynomial> p = of(t);
        if (!p) return std::nullopt;
        if (p->size() > sum.size()) sum.resize(p->size());
        for (std::size_t i = 0; i < p->size(); ++i) mpz_add(sum[i].get_mpz_t(), sum[i].get_mpz_t(), (*p)[i]);
      }
      return checked(Polynomial(std::move(sum)));
    }
    case ExprKind::Mul: {
      const auto factors = e.operands();
      if (factors.empty()) return Polynomial(Dense{1});
      std::optional<Polynomial> acc = of(factors[0]);
      for (std::size_t i = 1; acc && i < factors.size(); ++i) {
        std::optional<Polynomial> next = of(factors[i]);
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
  std::optional<Polynomial> p = expansion.of(e);
  if (!p) return std::nullopt;
  std::vector<DenseSumTerm> terms;
  terms.reserve(p->size());
  for (std::size_t k = 0; k < p->size(); ++k)
    if (mpz_sgn((*p)[k]) != 0) terms.push_back({static_cast<std::uint32_t>(k), (*p)[k]});
  return univariate_tree(x, terms);
}

}  // namespace quorvane::simplify
