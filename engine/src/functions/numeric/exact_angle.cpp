#include "functions/numeric/exact_angle.hpp"

#include <gmpxx.h>

#include "functions/numeric/nearest_double.hpp"
#include "functions/numeric/pi_bits.hpp"

namespace quorvane::inline functions::numeric {

namespace {

// Guard bits beyond the integer part of the angle, doubled while r is too
// close to zero to be known to kSurplusBits beyond its error; r then goes
// on in GMP floats of kValueBits.
constexpr std::uint64_t kFirstGuardBits = 128;
constexpr std::uint64_t kMaxGuardBits = 8192;
constexpr std::uint64_t kSurplusBits = 96;
constexpr mp_bitcnt_t kValueBits = 192;

struct ReducedAngle {
  unsigned long quadrant;  // k mod 4
  mpf_class r;
};

// |x| < 3/4 < π/4.
bool below_quarter_pi(const mpq_class& x) { return 4 * abs(x.get_num()) < 3 * x.get_den(); }

std::uint64_t bit_length(const mpz_class& v) { return v == 0 ? 0 : mpz_sizeinbase(v.get_mpz_t(), 2); }

// x = k·π/2 + r in fixed point with w = size + guard fractional bits: X is
// x·2^w truncated (off by under one unit), H is π/2·2^w (under two units
// low), so r = X − k·H is off by under 1 + 2|k| units.
std::optional<ReducedAngle> reduce(const mpq_class& x) {
  // Below π/4 the angle is its own remainder, however small: fixed point
  // would need as many guard bits as x has leading zeros.
  if (below_quarter_pi(x)) return ReducedAngle{0, mpf_class(x, kValueBits)};
  const std::uint64_t num_bits = bit_length(x.get_num()), den_bits = bit_length(x.get_den());
  const std::uint64_t size = num_bits > den_bits ? num_bits - den_bits + 1 : 1;
  if (size > kMaxExactAngleBits) return std::nullopt;
  for (std::uint64_t guard = kFirstGuardBits; guard <= kMaxGuardBits; guard *= 2) {
    const std::uint64_t w = size + guard;
    mpz_class scaled = x.get_num();
    scaled <<= w;
    mpz_tdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), x.get_den_mpz_t());
    const mpz_class half_pi = pi_bits(w - 1);
    // k = round(X / H) = floor((2X + H) / 2H)
    mpz_class k = 2 * scaled + half_pi;
    const mpz_class two_h = 2 * half_pi;
    mpz_fdiv_q(k.get_mpz_t(), k.get_mpz_t(), two_h.get_mpz_t());
    const mpz_class r = scaled - k * half_pi;
    if (bit_length(r) >= bit_length(k) + 2 + kSurplusBits) {
      mpf_class angle(r, kValueBits);
      mpf_div_2exp(angle.get_mpf_t(), angle.get_mpf_t(), w);
      return ReducedAngle{mpz_fdiv_ui(k.get_mpz_t(), 4), std::move(angle)};
    }
  }
  return std::nullopt;
}

// Σ (−1)^j r^(2j+start) / (2j+start)!: sin r for start 1, cos r for 0;
// |r| ≤ π/4, so some thirty terms reach kValueBits.
mpf_class series(const mpf_class& r, unsigned long start) {
  mpf_class term(start == 1 ? r : mpf_class(1, kValueBits), kValueBits), sum(0, kValueBits);
  const mpf_class r2 = r * r;
  for (unsigned long n = start; n < kValueBits && term != 0; n += 2) {
    sum += term;
    term = -term * r2 / ((n + 1) * (n + 2));
  }
  return sum;
}

}  // namespace

std::optional<double> exact_angle_value(CircularFunction f, const Number& x) {
  if (!x.is_exact()) return std::nullopt;
  const std::optional<ReducedAngle> a = reduce(x.to_mpq());
  // Only 0 itself lands on a multiple of π/2, a pole of csc and cot; any
  // other r is known to be nonzero.
  if (!a || (a->r == 0 && (f == CircularFunction::Csc || f == CircularFunction::Cot))) return std::nullopt;
  // sin and cos of x from those of r by the quadrant.
  const mpf_class s = series(a->r, 1), c = series(a->r, 0);
  const mpf_class sines[4] = {s, c, -s, -c};
  const mpf_class& sin_x = sines[a->quadrant];
  const mpf_class& cos_x = sines[(a->quadrant + 1) % 4];
  switch (f) {
    case CircularFunction::Sin: return nearest_double(sin_x);
    case CircularFunction::Cos: return nearest_double(cos_x);
    case CircularFunction::Tan: return nearest_double(sin_x / cos_x);
    case CircularFunction::Sec: return nearest_double(1 / cos_x);
    case CircularFunction::Csc: return nearest_double(1 / sin_x);
    case CircularFunction::Cot: return nearest_double(cos_x / sin_x);
  }
  return std::nullopt;
}

}  // namespace quorvane::functions::numeric
