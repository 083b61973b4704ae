#include "polynomials/primitive_parts.hpp"

#include <algorithm>
#include <limits>

#include "polynomials/big_poly.hpp"
#include "polynomials/coefficient_ops.hpp"

namespace quorvane::inline polynomials {

namespace {

std::size_t bits_of(const mpz_class& v) { return mpz_sizeinbase(v.get_mpz_t(), 2); }

// The smallest and largest bit counts of the non-zero values read.
struct BitRange {
  std::size_t low = std::numeric_limits<std::size_t>::max();
  std::size_t high = 0;
  void add(const mpz_class& v) {
    if (sgn(v) == 0) return;
    low = std::min(low, bits_of(v));
    high = std::max(high, bits_of(v));
  }
  // Each non-zero value is a common factor times a cofactor of at least
  // one bit, so values whose sizes differ by more than the gcd bound leave
  // a cofactor past it.
  bool can_share_a_factor_within_bound() const {
    return high <= kMaxContentBits && (high == 0 || high - low <= kMaxGcdCoefficientBits);
  }
};

bool primitive_within_gcd_bound(const std::vector<mpz_class>& p) {
  return std::all_of(p.begin(), p.end(), [](const mpz_class& c) { return bits_of(c) <= kMaxGcdCoefficientBits; });
}

}  // namespace

std::optional<std::vector<mpz_class>> bounded_primitive_part(const std::vector<mpz_class>& p) {
  BitRange range;
  for (const mpz_class& c : p) range.add(c);
  if (!range.can_share_a_factor_within_bound()) return std::nullopt;
  mpz_class content = 0;
  for (const mpz_class& c : p) {
    mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), c.get_mpz_t());
    if (content == 1) break;
  }
  std::vector<mpz_class> out = p;
  if (content > 1)
    for (mpz_class& c : out) mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), content.get_mpz_t());
  if (!primitive_within_gcd_bound(out)) return std::nullopt;
  return out;
}

std::optional<std::vector<mpz_class>> bounded_primitive_part(const std::vector<mpq_class>& p) {
  BitRange numerators, denominators;
  for (const mpq_class& c : p) {
    numerators.add(c.get_num());
    denominators.add(c.get_den());
  }
  if (!numerators.can_share_a_factor_within_bound() || denominators.high > kMaxContentBits) return std::nullopt;
  // A primitive coefficient is a multiple of the common denominator over
  // its own, so the common denominator passes the smallest one by at most
  // the bound.
  mpz_class common = 1;
  for (const mpq_class& c : p) {
    mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), c.get_den_mpz_t());
    if (bits_of(common) > denominators.low + kMaxGcdCoefficientBits + 1) return std::nullopt;
  }
  if (p.empty()) return std::vector<mpz_class>{};
  std::vector<mpz_class> out = content_and_primitive(p).primitive;
  if (!primitive_within_gcd_bound(out)) return std::nullopt;
  return out;
}

}  // namespace quorvane::polynomials
