/*
 * Provides the exact polynomial arithmetic that factoring and partial fractions build on. The
 * degree is read straight from the vector length, so results have to come back without trailing
 * zeros, or later divisions and loop tests would misread them. The Euclidean gcd, modular inverse
 * and resultant repeat division with remainder until a remainder is empty or constant.
 * square_free_decomposition builds on gcd and derivative, while rational_roots searches a bounded
 * candidate list and gives up when it would grow too large.
 */
#include "calculus/integrals/rational/dense_poly.hpp"

#include <algorithm>
#include <numeric>

#include "polynomials/modular_gcd.hpp"
#include "polynomials/primitive_gcd.hpp"

namespace quorvane::inline calculus::integrals::dense {

void trim(QPoly& p) { big_poly_trim(p); }

std::int64_t degree(const QPoly& p) { return static_cast<std::int64_t>(p.size()) - 1; }

QPoly constant(const mpq_class& c) {
  QPoly p{c};
  trim(p);
  return p;
}

QPoly linear(const mpq_class& r) { return QPoly{-r, mpq_class(1)}; }

QPoly monic_quadratic(const mpq_class& b, const mpq_class& c) { return QPoly{c, b, mpq_class(1)}; }

QPoly add(const QPoly& a, const QPoly& b) {
  QPoly out(std::max(a.size(), b.size()));
  for (std::size_t i = 0; i < a.size(); ++i) out[i] += a[i];
  for (std::size_t i = 0; i < b.size(); ++i) out[i] += b[i];
  // Leading terms can cancel, as in (x + 1) + (-x + 2), where the sum must shrink to the single
  // coefficient 3.
  trim(out);
  return out;
}

QPoly sub(const QPoly& a, const QPoly& b) {
  QPoly out(std::max(a.size(), b.size()));
  for (std::size_t i = 0; i < a.size(); ++i) out[i] += a[i];
  for (std::size_t i = 0; i < b.size(); ++i) out[i] -= b[i];
  trim(out);
  return out;
}

QPoly mul(const QPoly& a, const QPoly& b) { return big_poly_multiply(a, b); }

QPoly scale(const QPoly& a, const mpq_class& c) {
  if (sgn(c) == 0) return {};
  QPoly out(a);
  for (auto& v : out) v *= c;
  return out;
}

QPoly power(const QPoly& a, std::int64_t n) {
  QPoly out{mpq_class(1)};
  for (std::int64_t i = 0; i < n; ++i) out = mul(out, a);
  return out;
}

QPoly derivative(const QPoly& p) {
  if (p.size() <= 1) return {};
  QPoly out(p.size() - 1);
  for (std::size_t i = 1; i < p.size(); ++i) out[i - 1] = p[i] * static_cast<unsigned long>(i);
  trim(out);
  return out;
}

QPoly antiderivative(const QPoly& p) {
  if (p.empty()) return {};
  QPoly out(p.size() + 1);
  for (std::size_t i = 0; i < p.size(); ++i) out[i + 1] = p[i] / static_cast<unsigned long>(i + 1);
  return out;
}

mpq_class evaluate(const QPoly& p, const mpq_class& at) {
  mpq_class v = 0;
  for (std::size_t i = p.size(); i-- > 0;) v = v * at + p[i];
  return v;
}

std::pair<QPoly, QPoly> divide(const QPoly& a, const QPoly& b) { return big_poly_divide(a, b); }

QPoly monic(const QPoly& p) {
  if (p.empty() || p.back() == 1) return p;
  const mpq_class lc = p.back();
  QPoly out(p);
  for (auto& v : out) v /= lc;
  return out;
}

namespace {

// The gcd by the Euclidean scheme over the rationals.
QPoly euclidean_gcd(const QPoly& a, const QPoly& b) {
  // Each remainder has lower degree than its divisor, so the loop ends. Making it monic changes
  // the gcd only by a constant factor and helps restrain the growth of the fractions.
  QPoly u = a, v = b;
  while (!v.empty()) {
    QPoly r = divide(u, v).second;
    u = std::move(v);
    v = monic(r);
  }
  return monic(u);
}

QPoly from_integers(const std::vector<mpz_class>& p) {
  QPoly out;
  out.reserve(p.size());
  for (const auto& c : p) out.emplace_back(c);
  return out;
}

}  // namespace

QPoly gcd(const QPoly& a, const QPoly& b) {
  if (a.empty() || b.empty()) return monic(a.empty() ? b : a);
  if (degree(a) == 0 || degree(b) == 0) return {mpq_class(1)};
  // Over the integers, where the modular gcd avoids the growth of the
  // rational remainders; the primitive remainder sequence, then the
  // rational one, when it does not settle.
  const auto pa = content_and_primitive(a).primitive, pb = content_and_primitive(b).primitive;
  if (auto g = modular_gcd(pa, pb)) return monic(from_integers(*g));
  if (auto g = primitive_gcd(pa, pb)) return monic(from_integers(*g));
  return euclidean_gcd(a, b);
}

std::optional<QPoly> inverse_modulo(const QPoly& a, const QPoly& m) {
  // Invariant: s_i·a ≡ r_i (mod m).
  QPoly r0 = m, r1 = divide(a, m).second;
  // Extended Euclid that tracks only the cofactor of a. For a = x and m = x^2 + 1, the first
  // division gives quotient x and remainder 1, so s = -x, and x·(-x) = -x^2 ≡ 1.
  QPoly s0{}, s1{mpq_class(1)};
  while (!r1.empty()) {
    auto [q, r] = divide(r0, r1);
    QPoly s = sub(s0, mul(q, s1));
    r0 = std::move(r1);
    r1 = std::move(r);
    s0 = std::move(s1);
    s1 = std::move(s);
  }
  // r0 is now a gcd of a and m. A positive degree means a shared factor and no inverse; a constant
  // is divided out of s0 below.
  if (degree(r0) != 0) return std::nullopt;
  return divide(scale(s0, 1 / r0[0]), m).second;
}

std::vector<QPoly> expand_in_powers_of(const QPoly& p, const QPoly& f, std::int64_t n) {
  std::vector<QPoly> out;
  out.reserve(static_cast<std::size_t>(n));
  QPoly rest = p;
  // Repeated division reads off the digits of p in base f, lowest first. With p = x^2, f = x - 1
  // and n = 3 the remainders are 1, 2 and 1. A quotient left after n rounds is dropped, hence the
  // degree bound on p.
  for (std::int64_t j = 0; j < n; ++j) {
    auto [q, r] = divide(rest, f);
    out.push_back(std::move(r));
    rest = std::move(q);
  }
  return out;
}

mpq_class resultant(const QPoly& a0, const QPoly& b0) {
  QPoly a = a0, b = b0;
  mpq_class factor = 1;
  while (true) {
    const std::int64_t m = degree(a), n = degree(b);
    if (n == 0) {
      mpq_class p = 1;
      for (std::int64_t i = 0; i < m; ++i) p *= b[0];
      return factor * p;
    }
    if (m == 0) {
      mpq_class p = 1;
      for (std::int64_t i = 0; i < n; ++i) p *= a[0];
      return factor * p;
    }
    QPoly r = divide(a, b).second;
    if (r.empty()) return 0;
    // res(a, b) = (-1)^(mn) lc(b)^(m - deg r) res(b, r).
    if ((m * n) % 2 == 1) factor = -factor;
    // The leading coefficient of b must be folded in before b moves into a. For x - 2 and x - 3
    // the remainder is 1, the sign flips once, and the result is -1.
    for (std::int64_t i = 0; i < m - degree(r); ++i) factor *= b.back();
    a = std::move(b);
    b = std::move(r);
  }
}

std::vector<SquareFreePart> square_free_decomposition(const QPoly& p) {
  std::vector<SquareFreePart> out;
  const QPoly f = monic(p);
  const QPoly df = derivative(f);
  const QPoly g = gcd(f, df);
  if (degree(g) == 0) return {{f, 1}};
  QPoly b = divide(f, g).first;
  QPoly c = divide(df, g).first;
  // Yun's scheme: at step i, gcd(b, d) is the product of the factors with multiplicity exactly i.
  // For (x - 1)^2 (x + 2), b = (x - 1)(x + 2) and d = x + 2, so step 1 yields x + 2 and step 2
  // yields x - 1.
  QPoly d = sub(c, derivative(b));
  for (std::int64_t i = 1; degree(b) > 0; ++i) {
    QPoly a = gcd(b, d);
    b = divide(b, a).first;
    c = divide(d, a).first;
    d = sub(c, derivative(b));
    if (degree(a) > 0) out.push_back({std::move(a), i});
  }
  return out;
}

std::size_t coefficient_bits(const QPoly& p) {
  std::size_t bits = 0;
  for (const auto& c : p) {
    bits = std::max(bits, mpz_sizeinbase(c.get_num_mpz_t(), 2));
    bits = std::max(bits, mpz_sizeinbase(c.get_den_mpz_t(), 2));
  }
  return bits;
}

namespace {

// The positive divisors of n (0 < n < 2^kMaxRootSearchBits), by trial division.
std::vector<unsigned long> divisors(unsigned long n) {
  std::vector<unsigned long> small, large;
  for (unsigned long d = 1; d * d <= n; ++d) {
    if (n % d != 0) continue;
    small.push_back(d);
    if (d * d != n) large.push_back(n / d);
  }
  // small rises and large falls, so appending large reversed gives increasing order: for 12, 1 2 3
  // and then 4 6 12.
  small.insert(small.end(), large.rbegin(), large.rend());
  return small;
}

// Σ a_i u^i v^(n-i) = 0: u/v is a root of the integer polynomial a.
bool is_root(const std::vector<mpz_class>& a, long u, unsigned long v) {
  mpz_class value = 0, vpow = 1;
  // Horner in u with the powers of v carried along.
  for (std::size_t i = a.size(); i-- > 0;) {
    value = value * u + a[i] * vpow;
    vpow *= v;
  }
  return value == 0;
}

}  // namespace

std::optional<std::vector<mpq_class>> rational_roots(const QPoly& p) {
  std::vector<mpq_class> roots;
  std::size_t low = 0;
  while (low < p.size() && sgn(p[low]) == 0) ++low;
  // A zero constant term would leave nothing to take divisors of, so the powers of x are stripped
  // first and count as the single root 0.
  if (low > 0) roots.push_back(0);
  const QPoly rest(p.begin() + static_cast<std::ptrdiff_t>(low), p.end());
  if (rest.size() <= 1) return roots;
  const auto primitive = content_and_primitive(rest).primitive;
  const mpz_class a0 = abs(primitive.front()), an = abs(primitive.back());
  // The size check comes before get_ui and the trial division, whose work grows with the square
  // root of the value.
  if (mpz_sizeinbase(a0.get_mpz_t(), 2) > kMaxRootSearchBits || mpz_sizeinbase(an.get_mpz_t(), 2) > kMaxRootSearchBits)
    return std::nullopt;
  const auto us = divisors(a0.get_ui()), vs = divisors(an.get_ui());
  if (2 * us.size() * vs.size() > kMaxRootCandidates) return std::nullopt;
  // Cauchy's bound: every root has |r| ≤ 1 + max |a_i / a_n|.
  mpq_class bound = 0;
  for (std::size_t i = 0; i + 1 < primitive.size(); ++i) bound = std::max(bound, mpq_class(abs(primitive[i]), an));
  bound += 1;
  for (unsigned long v : vs) {
    for (unsigned long u : us) {
      // Only coprime pairs are tried, so 1/2 does not return as 2/4, and a root enters the list
      // once and in lowest terms.
      if (std::gcd(u, v) != 1 || mpq_class(mpz_class(u), mpz_class(v)) > bound) continue;
      for (long s : {1L, -1L}) {
        const long su = s * static_cast<long>(u);
        if (is_root(primitive, su, v)) roots.push_back(mpq_class(mpz_class(su), mpz_class(v)));
      }
    }
  }
  std::sort(roots.begin(), roots.end(), [](const mpq_class& a, const mpq_class& b) { return a > b; });
  return roots;
}

std::optional<mpq_class> exact_sqrt(const mpq_class& v) {
  if (sgn(v) < 0) return std::nullopt;
  // In lowest terms a fraction is a square just when its numerator and denominator both are: 9/4
  // gives 3/2, 8/9 gives none.
  if (!mpz_perfect_square_p(v.get_num_mpz_t()) || !mpz_perfect_square_p(v.get_den_mpz_t())) return std::nullopt;
  return mpq_class(sqrt(v.get_num()), sqrt(v.get_den()));
}

}  // namespace quorvane::calculus::integrals::dense
