#pragma once
// The two coefficient arithmetics of the dense integer algorithms: checked
// 64-bit integers and arbitrary-precision integers with a size cap. Every
// step reports failure instead of giving a wrong value, so an algorithm
// written once over `Ops` can be retried wider when the narrow run fails.
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "core/small_rational.hpp"

namespace quorvane::inline polynomials {

// Coefficients past this many bits make the dense integer algorithms refuse
// the work.
inline constexpr std::size_t kMaxGcdCoefficientBits = 2048;

namespace coefficient_ops {

// Coefficient arithmetic that reports failure (overflow or a refused size)
// instead of giving a wrong value.
struct CheckedInt64 {
  using T = std::int64_t;
  static bool mul(T a, T b, T& out) { return !__builtin_mul_overflow(a, b, &out); }
  static bool sub(T a, T b, T& out) { return !__builtin_sub_overflow(a, b, &out); }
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
  static bool add(T a, T b, T& out) { return !__builtin_add_overflow(a, b, &out); }
  static bool divides(T d, T a) { return d != 0 && (d == -1 || a % d == 0); }
  static bool is_zero(T a) { return a == 0; }
  static bool is_one(T a) { return a == 1; }
  static bool is_negative(T a) { return a < 0; }
};

// Arbitrary-precision coefficients, refused past kMaxGcdCoefficientBits.
struct BigInt {
  using T = mpz_class;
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
  static bool add(const T& a, const T& b, T& out) {
    out = a + b;
    return fits(out);
  }
  static bool divides(const T& d, const T& a) { return sgn(d) != 0 && mpz_divisible_p(a.get_mpz_t(), d.get_mpz_t()); }
  static bool is_zero(const T& a) { return sgn(a) == 0; }
  static bool is_one(const T& a) { return a == 1; }
  static bool is_negative(const T& a) { return sgn(a) < 0; }
};

// SmallRational arithmetic in the shape of the integer coefficient ops;
// every non-zero rational divides every other.
struct RationalOps {
  using T = SmallRational;
  static bool mul(const T& a, const T& b, T& out) { return assign(a.times(b), out); }
  static bool sub(const T& a, const T& b, T& out) {
    auto minus_b = b.negated();
    return minus_b && assign(a.plus(*minus_b), out);
  }
  static bool divides(const T& d, const T&) { return !d.is_zero(); }
  static bool div_exact(const T& a, const T& b, T& out) {
    auto inverse = SmallRational::make(b.denom(), b.numer());
    return inverse && assign(a.times(*inverse), out);
  }
  static bool is_zero(const T& a) { return a.is_zero(); }

 private:
  static bool assign(std::optional<T> v, T& out) {
    if (!v) return false;
    out = *v;
    return true;
  }
};

template <class Ops>
using Coeffs = std::vector<typename Ops::T>;

template <class Ops>
void trim(Coeffs<Ops>& p) {
  while (!p.empty() && Ops::is_zero(p.back())) p.pop_back();
}

// The pseudo-remainder of a by b (b not zero): lc(b)^(deg a - deg b + 1)·a
// reduced modulo b.
template <class Ops>
bool pseudo_remainder(const Coeffs<Ops>& a, const Coeffs<Ops>& b, Coeffs<Ops>& r) {
  r = a;
  if (a.size() < b.size()) return true;
  const std::size_t db = b.size() - 1;
  const auto& h = b.back();
  for (std::size_t pos = a.size() - b.size() + 1; pos-- > 0;) {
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

// q = a / b when b (not zero) divides a exactly over the integers; false
// at the first step that is not exact or fails.
template <class Ops>
bool exact_quotient(const Coeffs<Ops>& a, const Coeffs<Ops>& b, Coeffs<Ops>& q) {
  q.clear();
  if (a.empty()) return true;
  if (a.size() < b.size()) return false;
  Coeffs<Ops> r = a;
  const std::size_t db = b.size() - 1;
  const auto& lc = b.back();
  q.assign(a.size() - db, typename Ops::T{0});
  for (std::size_t k = q.size(); k-- > 0;) {
    auto& top = r[k + db];
    if (Ops::is_zero(top)) continue;
    if (!Ops::divides(lc, top) || !Ops::div_exact(top, lc, q[k])) return false;
    for (std::size_t j = 0; j <= db; ++j) {
      typename Ops::T t;
      if (!Ops::mul(q[k], b[j], t) || !Ops::sub(r[k + j], t, r[k + j])) return false;
    }
  }
  for (const auto& c : r)
    if (!Ops::is_zero(c)) return false;
  return true;
}

}  // namespace coefficient_ops
}  // namespace quorvane::polynomials
