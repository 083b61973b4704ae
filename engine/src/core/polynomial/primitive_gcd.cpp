/*
 * Computes the greatest common divisor of two integer polynomials by a remainder sequence whose
 * every member is divided by its content. The same templates run first on checked 64-bit integers
 * and, if any step there fails, start again from the inputs on GMP integers of bounded size.
 * Failure travels up as false through the coefficient operations and becomes an empty optional.
 * Coefficients stand lowest degree first, so back() is the leading one and must be nonzero
 * wherever a division relies on it.
 */
#include "core/polynomial/primitive_gcd.hpp"

#include <cstdlib>
#include <limits>
#include <numeric>

#include <gmpxx.h>

namespace quorvane {

namespace {

// Coefficient arithmetic that reports failure (overflow or a refused size)
// instead of giving a wrong value.
struct CheckedInt64 {
  using T = std::int64_t;
  static bool mul(T a, T b, T& out) { return !__builtin_mul_overflow(a, b, &out); }
  static bool sub(T a, T b, T& out) { return !__builtin_sub_overflow(a, b, &out); }
  // The quotient truncates, so callers pass only divisors known to divide a. -2^63 / -1 is refused
  // because 2^63 does not fit.
  static bool div_exact(T a, T b, T& out) {
    if (b == 0 || (a == std::numeric_limits<T>::min() && b == -1)) return false;
    out = a / b;
    return true;
  }
  // gcd of |a| and |b|, with 2^63 (from -2^63) refused.
  static bool gcd_abs(T a, T b, T& out) {
    if (a == std::numeric_limits<T>::min() || b == std::numeric_limits<T>::min()) return false;
    out = std::gcd(a, b);
    return true;
  }
  static bool is_zero(T a) { return a == 0; }
  static bool is_one(T a) { return a == 1; }
  static bool is_negative(T a) { return a < 0; }
};

struct BigInt {
  using T = mpz_class;
  // Only products and differences are measured against the bound; an exact quotient or a gcd of
  // nonzero values is no longer than its operands.
  static bool fits(const T& v) { return mpz_sizeinbase(v.get_mpz_t(), 2) <= kMaxGcdCoefficientBits; }
  static bool mul(const T& a, const T& b, T& out) {
    out = a * b;
    return fits(out);
  }
  static bool sub(const T& a, const T& b, T& out) {
    out = a - b;
    return fits(out);
  }
  static bool div_exact(const T& a, const T& b, T& out) {
    if (b == 0) return false;
    mpz_divexact(out.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return true;
  }
  static bool gcd_abs(const T& a, const T& b, T& out) {
    mpz_gcd(out.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return true;
  }
  static bool is_zero(const T& a) { return sgn(a) == 0; }
  static bool is_one(const T& a) { return a == 1; }
  static bool is_negative(const T& a) { return sgn(a) < 0; }
};

template <class Ops>
using Coeffs = std::vector<typename Ops::T>;

template <class Ops>
void trim(Coeffs<Ops>& p) {
  while (!p.empty() && Ops::is_zero(p.back())) p.pop_back();
}

// Divides p by its content; false for a content of 0 or a failed step.
template <class Ops>
bool make_primitive(Coeffs<Ops>& p) {
  // Starting from 0 works because gcd(0, c) is |c|. The content is thus positive and signs
  // survive: 6, 0, -4 gives content 2 and becomes 3, 0, -2.
  typename Ops::T content{0};
  for (const auto& c : p) {
    if (Ops::is_zero(c)) continue;
    if (!Ops::gcd_abs(content, c, content)) return false;
    if (Ops::is_one(content)) return true;
  }
  if (Ops::is_zero(content)) return false;
  for (auto& c : p)
    if (!Ops::div_exact(c, content, c)) return false;
  return true;
}

// The pseudo-remainder of a by b (b not zero).
template <class Ops>
bool pseudo_remainder(const Coeffs<Ops>& a, const Coeffs<Ops>& b, Coeffs<Ops>& r) {
  r = a;
  if (a.size() < b.size()) return true;
  const std::size_t db = b.size() - 1;
  const auto& h = b.back();
  for (std::size_t pos = a.size() - b.size() + 1; pos-- > 0;) {
    // Scaling all of r by h first makes the division below exact without fractions. For a = x^2 +
    // 1 and b = 2x + 1, r goes from 1, 0, 1 to 2, -1, 0 and then to 5.
    for (auto& c : r)
      if (!Ops::mul(c, h, c)) return false;
    typename Ops::T q;
    if (!Ops::div_exact(r[pos + db], h, q)) return false;
    for (std::size_t k = 0; k <= db; ++k) {
      typename Ops::T t;
      if (!Ops::mul(q, b[k], t) || !Ops::sub(r[pos + k], t, r[pos + k])) return false;
    }
  }
  trim<Ops>(r);
  return true;
}

template <class Ops>
std::optional<Coeffs<Ops>> primitive_prs(Coeffs<Ops> a, Coeffs<Ops> b) {
  if (!make_primitive<Ops>(a) || !make_primitive<Ops>(b)) return std::nullopt;
  Coeffs<Ops> r;
  // Degrees strictly fall, so this ends after at most deg b + 1 rounds.
  while (true) {
    if (!pseudo_remainder<Ops>(a, b, r)) return std::nullopt;
    if (r.empty()) break;
    if (!make_primitive<Ops>(r)) return std::nullopt;
    // When a had the lower degree, r was a itself, so this round merely swaps the two.
    a = std::move(b);
    b = std::move(r);
  }
  // The last nonzero remainder is the gcd up to sign; a positive leading coefficient makes the
  // answer unique.
  if (Ops::is_negative(b.back())) {
    const typename Ops::T zero{0};
    for (auto& c : b)
      if (!Ops::sub(zero, c, c)) return std::nullopt;
  }
  return b;
}

}  // namespace

std::optional<IntPoly> primitive_gcd(const IntPoly& a, const IntPoly& b) {
  if (a.is_zero() || b.is_zero()) return std::nullopt;
  if (auto g = primitive_prs<CheckedInt64>(a.coeffs, b.coeffs)) return IntPoly{std::move(*g)};
  Coeffs<BigInt> wide_a(a.coeffs.begin(), a.coeffs.end());
  Coeffs<BigInt> wide_b(b.coeffs.begin(), b.coeffs.end());
  auto g = primitive_prs<BigInt>(std::move(wide_a), std::move(wide_b));
  if (!g) return std::nullopt;
  IntPoly out;
  for (const mpz_class& c : *g) {
    // The wide run may end in a coefficient outside the 64-bit range, which IntPoly is not given.
    if (!c.fits_slong_p()) return std::nullopt;
    out.coeffs.push_back(c.get_si());
  }
  return out;
}

}  // namespace quorvane
