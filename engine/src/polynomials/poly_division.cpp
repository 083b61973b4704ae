#include "polynomials/poly_division.hpp"

#include "polynomials/coefficient_ops.hpp"
#include "polynomials/modular_gcd.hpp"
#include "polynomials/primitive_gcd.hpp"

namespace quorvane::inline polynomials {

namespace {

using coefficient_ops::BigInt;
using coefficient_ops::CheckedInt64;
using coefficient_ops::pseudo_remainder;
using coefficient_ops::RationalOps;

template <class Ops>
struct OpsFor;
template <>
struct OpsFor<std::int64_t> {
  using type = CheckedInt64;
};
template <>
struct OpsFor<mpz_class> {
  using type = BigInt;
};
template <>
struct OpsFor<SmallRational> {
  using type = RationalOps;
};

template <class C>
void trim_trailing_zeros(std::vector<C>& p) {
  using Ops = typename OpsFor<C>::type;
  while (!p.empty() && Ops::is_zero(p.back())) p.pop_back();
}

template <class C>
MathResult<QuotientRemainder<C>> long_division(const Poly<C>& a, const Poly<C>& b) {
  using Ops = typename OpsFor<C>::type;
  if (b.is_zero()) return MathError::division_by_zero();
  if (a.is_zero()) return QuotientRemainder<C>{};
  if (a.degree() < b.degree()) return QuotientRemainder<C>{Poly<C>{}, a};
  const std::size_t db = b.coeffs.size() - 1;
  const C& lc = b.coeffs.back();
  std::vector<C> r = a.coeffs;
  std::vector<C> q(a.coeffs.size() - db, C{});
  for (std::size_t k = q.size(); k-- > 0;) {
    const C c = r[k + db];
    if (!Ops::divides(lc, c)) break;
    if (!Ops::div_exact(c, lc, q[k])) return MathError::numeric_overflow("polynomial division");
    for (std::size_t j = 0; j <= db; ++j) {
      C t;
      if (!Ops::mul(q[k], b.coeffs[j], t) || !Ops::sub(r[k + j], t, r[k + j])) {
        return MathError::numeric_overflow("polynomial division");
      }
    }
  }
  trim_trailing_zeros(q);
  trim_trailing_zeros(r);
  return QuotientRemainder<C>{Poly<C>{std::move(q)}, Poly<C>{std::move(r)}};
}

// Spec-shaped content over the rationals: scanning from the constant term,
// every non-zero coefficient replaces the running value, and a magnitude of
// one ends the scan.
SmallRational rational_content(const std::vector<SmallRational>& p) {
  SmallRational g;
  for (const auto& c : p) {
    if (c.is_zero()) continue;
    g = c.numer() < 0 ? *c.negated() : c;
    if (g.is_one()) break;
  }
  return g;
}

bool make_rational_primitive(std::vector<SmallRational>& p) {
  const SmallRational g = rational_content(p);
  if (g.is_one()) return true;
  for (auto& c : p)
    if (!RationalOps::div_exact(c, g, c)) return false;
  return true;
}

}  // namespace

std::optional<IntPoly> to_int64_poly(const BigIntPoly& p) {
  IntPoly out;
  out.coeffs.reserve(p.coeffs.size());
  for (const mpz_class& c : p.coeffs) {
    if (!c.fits_slong_p()) return std::nullopt;
    out.coeffs.push_back(c.get_si());
  }
  return out;
}

BigIntPoly to_big_int_poly(const IntPoly& p) { return BigIntPoly{std::vector<mpz_class>(p.coeffs.begin(), p.coeffs.end())}; }

MathResult<QuotientRemainder<std::int64_t>> div_rem(const IntPoly& a, const IntPoly& b) { return long_division(a, b); }
MathResult<QuotientRemainder<SmallRational>> div_rem(const RationalPoly& a, const RationalPoly& b) {
  return long_division(a, b);
}

MathResult<QuotientRemainder<mpz_class>> div_rem(const BigIntPoly& a, const BigIntPoly& b) { return long_division(a, b); }

MathResult<BigIntPoly> poly_gcd(const BigIntPoly& a, const BigIntPoly& b) {
  if (a.is_zero() && b.is_zero()) return MathError::division_by_zero();
  // gcd(p, 0) is the primitive part of p: the sequence of p with itself.
  const BigIntPoly& x = a.is_zero() ? b : a;
  const BigIntPoly& y = b.is_zero() ? a : b;
  // The modular kernel in 64-bit words where the coefficients allow it,
  // then over big integers, and the remainder sequence where neither
  // settles it (-2^63 as a coefficient, or unlucky primes).
  const std::optional<IntPoly> narrow_x = to_int64_poly(x), narrow_y = narrow_x ? to_int64_poly(y) : std::nullopt;
  if (narrow_y)
    if (auto g = modular_gcd(*narrow_x, *narrow_y)) return to_big_int_poly(*g);
  if (auto g = modular_gcd(x.coeffs, y.coeffs)) return BigIntPoly{std::move(*g)};
  if (auto g = primitive_gcd(x.coeffs, y.coeffs)) return BigIntPoly{std::move(*g)};
  return MathError::numeric_overflow("polynomial gcd");
}

MathResult<IntPoly> poly_gcd(const IntPoly& a, const IntPoly& b) {
  // The word-size kernel settles the common case without big-integer
  // copies; the rest goes the way of whole numbers of any size.
  if (!a.is_zero() && !b.is_zero())
    if (auto g = modular_gcd(a, b)) return std::move(*g);
  auto g = poly_gcd(to_big_int_poly(a), to_big_int_poly(b));
  if (!g) return std::move(g).error();
  auto out = to_int64_poly(g.value());
  if (!out) return MathError::numeric_overflow("polynomial gcd");
  return std::move(*out);
}

MathResult<RationalPoly> poly_gcd(const RationalPoly& a_in, const RationalPoly& b_in) {
  if (a_in.is_zero() && b_in.is_zero()) return MathError::division_by_zero();
  const auto overflow = [] { return MathError::numeric_overflow("polynomial gcd"); };
  std::vector<SmallRational> a = a_in.coeffs, b = b_in.coeffs;
  if (a.empty()) std::swap(a, b);
  if (!make_rational_primitive(a)) return overflow();
  if (b.empty()) return RationalPoly{std::move(a)};
  if (!make_rational_primitive(b)) return overflow();
  std::vector<SmallRational> r;
  // Degrees strictly fall, so this ends after at most deg b + 1 rounds.
  while (true) {
    if (a.size() < b.size()) {
      r = a;
    } else if (!pseudo_remainder<RationalOps>(a, b, r)) {
      return overflow();
    }
    if (r.empty()) return RationalPoly{std::move(b)};
    a = std::move(b);
    b = std::move(r);
    if (!make_rational_primitive(b)) return overflow();
  }
}

}  // namespace quorvane::polynomials
