#include "functions/numeric/exact_angle.hpp"

#include <gmpxx.h>

#include "core/nearest_double.hpp"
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

// floor(q·v) for an integer v.
mpz_class floor_times(const mpq_class& q, const mpz_class& v) {
  mpz_class out = q.get_num() * v;
  mpz_fdiv_q(out.get_mpz_t(), out.get_mpz_t(), q.get_den_mpz_t());
  return out;
}

// b mod 2, in [0, 2).
mpq_class modulo_two(const mpq_class& b) {
  mpz_class turns;
  const mpz_class two_den = 2 * b.get_den();
  mpz_fdiv_q(turns.get_mpz_t(), b.get_num_mpz_t(), two_den.get_mpz_t());
  mpq_class out = b - 2 * mpq_class(turns);
  out.canonicalize();
  return out;
}

// c·π for a rational |c| ≤ 1/4, to kValueBits.
mpf_class times_pi(const mpq_class& c) {
  constexpr mp_bitcnt_t kPiBits = kValueBits + 64;
  mpf_class pi(pi_bits(kPiBits), kValueBits + 64);
  mpf_div_2exp(pi.get_mpf_t(), pi.get_mpf_t(), kPiBits);
  return mpf_class(c, kValueBits) * pi;
}

// k = round(2b) and b·π = k·π/2 + (b − k/2)·π, the remainder known to the
// last bit of its own size, since b − k/2 is exact.
ReducedAngle reduce_pi_multiple(const mpq_class& b) {
  mpz_class k = 4 * b.get_num() + b.get_den();
  const mpz_class two_den = 2 * b.get_den();
  mpz_fdiv_q(k.get_mpz_t(), k.get_mpz_t(), two_den.get_mpz_t());
  return ReducedAngle{mpz_fdiv_ui(k.get_mpz_t(), 4), times_pi(b - mpq_class(k, 2))};
}

// a + b·π = k·π/2 + r in fixed point with w = size + guard fractional bits,
// where P = π·2^w is under two units low. k is read off X = a·2^w + b·P,
// off by under six units, and H = P/2 (under two units low): any k within
// one of the nearest serves. Then c = b − k/2 is exact, and
// R = a·2^w + c·P (each part floored) is off from r·2^w by under
// 2 + 2|c| units.
std::optional<ReducedAngle> reduce(const mpq_class& a, const mpq_class& b_any) {
  const mpq_class b = modulo_two(b_any);
  if (a == 0) return reduce_pi_multiple(b);
  // Below π/4 the angle is its own remainder, however small: fixed point
  // would need as many guard bits as a has leading zeros.
  if (b == 0 && below_quarter_pi(a)) return ReducedAngle{0, mpf_class(a, kValueBits)};
  const std::uint64_t num_bits = bit_length(a.get_num()), den_bits = bit_length(a.get_den());
  const std::uint64_t size = (num_bits > den_bits ? num_bits - den_bits + 1 : 1) + 3;
  if (size > kMaxExactAngleBits) return std::nullopt;
  for (std::uint64_t guard = kFirstGuardBits; guard <= kMaxGuardBits; guard *= 2) {
    const std::uint64_t w = size + guard;
    mpz_class scaled = a.get_num();
    scaled <<= w;
    mpz_fdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), a.get_den_mpz_t());
    const mpz_class pi = pi_bits(w), half_pi = pi_bits(w - 1);
    // k = round(X / H) = floor((2X + H) / 2H)
    mpz_class k = 2 * (scaled + floor_times(b, pi)) + half_pi;
    const mpz_class two_h = 2 * half_pi;
    mpz_fdiv_q(k.get_mpz_t(), k.get_mpz_t(), two_h.get_mpz_t());
    const mpq_class c = b - mpq_class(k, 2);
    const unsigned long quadrant = mpz_fdiv_ui(k.get_mpz_t(), 4);
    // On a multiple of π/2 plus a, the remainder is a itself.
    if (c == 0) return ReducedAngle{quadrant, mpf_class(a, kValueBits)};
    const mpz_class r = scaled + floor_times(c, pi);
    mpz_class error_units = 2 * abs(c.get_num());
    mpz_cdiv_q(error_units.get_mpz_t(), error_units.get_mpz_t(), c.get_den_mpz_t());
    if (bit_length(r) >= bit_length(error_units + 2) + kSurplusBits) {
      mpf_class angle(r, kValueBits);
      mpf_div_2exp(angle.get_mpf_t(), angle.get_mpf_t(), w);
      return ReducedAngle{quadrant, std::move(angle)};
    }
  }
  return std::nullopt;
}

// On a multiple of π/2: sin vanishes on the even ones, where csc and cot
// have their poles, and cos on the odd ones, the poles of tan and sec.
bool on_pole(CircularFunction f, const ReducedAngle& a) {
  if (a.r != 0) return false;
  if (a.quadrant % 2 == 0) return f == CircularFunction::Csc || f == CircularFunction::Cot;
  return f == CircularFunction::Tan || f == CircularFunction::Sec;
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
  return exact_angle_value(f, x.to_mpq(), 0);
}

std::optional<double> exact_angle_value(CircularFunction f, const mpq_class& x, const mpq_class& pi_multiple) {
  const std::optional<ReducedAngle> a = reduce(x, pi_multiple);
  if (!a || on_pole(f, *a)) return std::nullopt;
  // sin and cos of the angle from those of r by the quadrant.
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
