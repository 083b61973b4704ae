/*
 * Computes the primitive gcd of two integer polynomials with a pseudo-remainder sequence written
 * once over an arithmetic policy. The IntPoly entry runs it in checked 64-bit words and, if that
 * gives nothing, again in big integers.
 */
#include "polynomials/primitive_gcd.hpp"

#include "polynomials/coefficient_ops.hpp"

namespace quorvane::inline polynomials {

namespace {

using namespace coefficient_ops;

// Divides p by its content; false for a content of 0 or a failed step.
template <class Ops>
bool make_primitive(Coeffs<Ops>& p) {
  // Starting from 0 lets the first non-zero coefficient set the content: 6, -9, 0 goes 6, then 3,
  // and leaves 2, -3, 0.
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

template <class Ops>
std::optional<Coeffs<Ops>> primitive_prs(Coeffs<Ops> a, Coeffs<Ops> b) {
  if (!make_primitive<Ops>(a) || !make_primitive<Ops>(b)) return std::nullopt;
  Coeffs<Ops> r;
  // Degrees strictly fall, so this ends after at most deg b + 1 rounds.
  while (true) {
    if (!pseudo_remainder<Ops>(a, b, r)) return std::nullopt;
    if (r.empty()) break;
    // Taking the content out in each round keeps the coefficients from piling up the factors that
    // pseudo-division multiplies in.
    if (!make_primitive<Ops>(r)) return std::nullopt;
    a = std::move(b);
    b = std::move(r);
  }
  // Subtracting from zero keeps the negation a checked step, since -2^63 has no 64-bit negative.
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
  // An empty result here means a refused step, not a missing gcd, so the work starts over from the
  // untouched inputs.
  if (auto g = primitive_prs<CheckedInt64>(a.coeffs, b.coeffs)) return IntPoly{std::move(*g)};
  auto g = primitive_gcd(Coeffs<BigInt>(a.coeffs.begin(), a.coeffs.end()), Coeffs<BigInt>(b.coeffs.begin(), b.coeffs.end()));
  if (!g) return std::nullopt;
  IntPoly out;
  for (const mpz_class& c : *g) {
    if (!c.fits_slong_p()) return std::nullopt;
    out.coeffs.push_back(c.get_si());
  }
  return out;
}

std::optional<std::vector<mpz_class>> primitive_gcd(std::vector<mpz_class> a, std::vector<mpz_class> b) {
  if (a.empty() || b.empty()) return std::nullopt;
  return primitive_prs<BigInt>(std::move(a), std::move(b));
}

}  // namespace quorvane::polynomials
