#include "polynomials/poly_division.hpp"

#include <algorithm>
#include <type_traits>

#include "polynomials/big_poly.hpp"
#include "polynomials/coefficient_ops.hpp"
#include "polynomials/heuristic_gcd.hpp"
#include "polynomials/modular_gcd.hpp"
#include "polynomials/primitive_gcd.hpp"
#include "polynomials/primitive_parts.hpp"

namespace quorvane::inline polynomials {

namespace {

using coefficient_ops::BigInt;
using coefficient_ops::CheckedInt64;
using coefficient_ops::pseudo_remainder;
using coefficient_ops::RationalOps;

// Exact rationals of any size in the shape of the integer coefficient
// ops; every non-zero rational divides every other.
struct BigRational {
  using T = mpq_class;
  static bool divides(const T& d, const T&) { return sgn(d) != 0; }
  static bool div_exact(const T& a, const T& b, T& out) {
    out = a / b;
    return true;
  }
  static bool is_zero(const T& a) { return sgn(a) == 0; }
};

std::uint64_t limbs(const mpz_class& v) { return mpz_size(v.get_mpz_t()); }
std::uint64_t limbs(const mpq_class& v) { return mpz_size(v.get_num_mpz_t()) + mpz_size(v.get_den_mpz_t()); }

// Coefficients of any size with the work of every product, difference and
// division counted: a quotient's coefficients may grow far past its
// operands' (each step can add the divisor's size), so the work is what is
// bounded. The one divisibility test that ends a division costs no more
// than its step.
template <class Exact>
class Counted : public Exact {
 public:
  using T = typename Exact::T;
  bool mul(const T& a, const T& b, T& out) {
    if (!charge(a, b)) return false;
    out = a * b;
    return true;
  }
  bool sub(const T& a, const T& b, T& out) {
    if (!charge_difference(a, b)) return false;
    out = a - b;
    return true;
  }
  bool div_exact(const T& a, const T& b, T& out) { return charge(a, b) && Exact::div_exact(a, b, out); }

 private:
  bool charge(const T& a, const T& b) {
    spent_ += (limbs(a) + 2) * (limbs(b) + 2);
    return spent_ <= kMaxBigDivisionWork;
  }
  // Whole numbers subtract in a pass over their words; rationals multiply
  // each numerator by the other denominator and reduce the difference by a
  // gcd, so their difference costs as a product does.
  bool charge_difference(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, mpq_class>) return charge(a, b);
    spent_ += limbs(a) + limbs(b) + 2;
    return spent_ <= kMaxBigDivisionWork;
  }
  std::uint64_t spent_ = 0;
};

template <class Ops>
struct OpsFor;
template <>
struct OpsFor<std::int64_t> {
  using type = CheckedInt64;
};
template <>
struct OpsFor<mpz_class> {
  using type = Counted<BigInt>;
};
template <>
struct OpsFor<mpq_class> {
  using type = Counted<BigRational>;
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
  typename OpsFor<C>::type ops;
  if (b.is_zero()) return MathError::division_by_zero();
  if (a.is_zero()) return QuotientRemainder<C>{};
  if (a.degree() < b.degree()) return QuotientRemainder<C>{Poly<C>{}, a};
  const std::size_t db = b.coeffs.size() - 1;
  const C& lc = b.coeffs.back();
  std::vector<C> r = a.coeffs;
  std::vector<C> q(a.coeffs.size() - db, C{});
  for (std::size_t k = q.size(); k-- > 0;) {
    const C c = r[k + db];
    if (!ops.divides(lc, c)) break;
    if (!ops.div_exact(c, lc, q[k])) return MathError::numeric_overflow("polynomial division");
    for (std::size_t j = 0; j <= db; ++j) {
      C t;
      if (!ops.mul(q[k], b.coeffs[j], t) || !ops.sub(r[k + j], t, r[k + j])) {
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
MathResult<QuotientRemainder<mpq_class>> div_rem(const BigRationalPoly& a, const BigRationalPoly& b) {
  return long_division(a, b);
}

MathResult<BigIntPoly> poly_gcd(const BigRationalPoly& a, const BigRationalPoly& b) {
  auto pa = bounded_primitive_part(a.coeffs);
  auto pb = pa ? bounded_primitive_part(b.coeffs) : std::nullopt;
  if (!pb) return MathError::numeric_overflow("polynomial gcd");
  return poly_gcd(BigIntPoly{std::move(*pa)}, BigIntPoly{std::move(*pb)});
}

MathResult<BigIntPoly> poly_gcd(const BigIntPoly& a, const BigIntPoly& b) {
  if (a.is_zero() && b.is_zero()) return MathError::division_by_zero();
  // gcd(p, 0) is the primitive part of p: the sequence of p with itself.
  // The coefficient bound holds on the primitive parts.
  auto px = bounded_primitive_part(a.is_zero() ? b.coeffs : a.coeffs);
  auto py = px ? bounded_primitive_part(b.is_zero() ? a.coeffs : b.coeffs) : std::nullopt;
  if (!py) return MathError::numeric_overflow("polynomial gcd");
  const BigIntPoly x{std::move(*px)}, y{std::move(*py)};
  // From a few dozen coefficients the gcd of the values at a power of two
  // costs least; below, and where it does not settle, the modular kernel
  // in 64-bit words where the coefficients allow it, then over big
  // integers, and the remainder sequence where neither settles it (-2^63
  // as a coefficient, or unlucky primes).
  if (std::min(x.degree(), y.degree()) >= kHeuristicGcdDegree)
    if (auto g = heuristic_gcd(x.coeffs, y.coeffs)) return BigIntPoly{std::move(*g)};
  const std::optional<IntPoly> narrow_x = to_int64_poly(x), narrow_y = narrow_x ? to_int64_poly(y) : std::nullopt;
  if (narrow_y)
    if (auto g = modular_gcd(*narrow_x, *narrow_y)) return to_big_int_poly(*g);
  if (auto g = modular_gcd(x.coeffs, y.coeffs)) return BigIntPoly{std::move(*g)};
  if (auto g = primitive_gcd(x.coeffs, y.coeffs)) return BigIntPoly{std::move(*g)};
  return MathError::numeric_overflow("polynomial gcd");
}

MathResult<IntPoly> poly_gcd(const IntPoly& a, const IntPoly& b) {
  // The word-size kernel settles the common case without big-integer
  // copies; the rest, and the degrees where the gcd of values costs less,
  // go the way of whole numbers of any size.
  if (!a.is_zero() && !b.is_zero() && std::min(a.degree(), b.degree()) < kHeuristicGcdDegree)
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
