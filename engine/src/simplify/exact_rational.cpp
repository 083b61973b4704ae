#include "simplify/exact_rational.hpp"

#include <bit>
#include <limits>

namespace quorvane {

namespace {

using Wide = unsigned __int128;

Wide magnitude(__int128 v) noexcept { return v < 0 ? -static_cast<Wide>(v) : static_cast<Wide>(v); }

Wide gcd(Wide a, Wide b) noexcept {
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

bool fits_64(__int128 v) noexcept {
  return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

mpz_class mpz_from_wide(__int128 v) {
  const Wide m = magnitude(v);
  mpz_class z;
  mpz_import(z.get_mpz_t(), 1, 1, sizeof(Wide), 0, 0, &m);
  if (v < 0) z = -z;
  return z;
}

// The bits mpz_sizeinbase(v, 2) counts: one for zero.
std::size_t bits_of(std::int64_t v) noexcept {
  const std::uint64_t m = v < 0 ? -static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  return m == 0 ? 1 : static_cast<std::size_t>(std::bit_width(m));
}

}  // namespace

ExactRational ExactRational::reduced(__int128 num, __int128 den) {
  const Wide g = gcd(magnitude(num), static_cast<Wide>(den));
  num /= static_cast<__int128>(g);
  den /= static_cast<__int128>(g);
  if (fits_64(num) && fits_64(den)) return ExactRational(static_cast<std::int64_t>(num), static_cast<std::int64_t>(den));
  // Sums and products of two small values take 127 bits at most.
  mpq_class q;
  q.get_num() = mpz_from_wide(num);
  q.get_den() = mpz_from_wide(den);
  return ExactRational(std::move(q));
}

std::optional<ExactRational> ExactRational::of(const Expression& rational) {
  if (const std::optional<WordFraction> f = word_fraction(rational)) return reduced(f->num, f->den);
  std::optional<mpq_class> q = canonical_rational(rational);
  if (!q) return std::nullopt;
  return ExactRational(std::move(*q));
}

ExactRational::ExactRational(const ExactInteger& value) {
  if (value.is_small()) num_ = value.small_value();
  else big_ = mpq_class(value.to_mpz());
}

void ExactRational::add(const ExactRational& other) {
  if (is_small() && other.is_small()) {
    *this = reduced(static_cast<__int128>(num_) * other.den_ + static_cast<__int128>(other.num_) * den_,
                    static_cast<__int128>(den_) * other.den_);
    return;
  }
  big_ = to_mpq() + other.to_mpq();
}

void ExactRational::multiply(const ExactRational& other) {
  if (is_small() && other.is_small()) {
    *this = reduced(static_cast<__int128>(num_) * other.num_, static_cast<__int128>(den_) * other.den_);
    return;
  }
  big_ = to_mpq() * other.to_mpq();
}

std::size_t ExactRational::bits() const noexcept { return is_small() ? bits_of(num_) + bits_of(den_) : rational_bits(*big_); }

std::optional<std::int64_t> ExactRational::whole_value() const noexcept {
  if (is_small()) return den_ == 1 ? std::optional<std::int64_t>(num_) : std::nullopt;
  if (big_->get_den() == 1 && fits_int64(big_->get_num())) return mpz_get_si(big_->get_num_mpz_t());
  return std::nullopt;
}

mpq_class ExactRational::to_mpq() const {
  if (!is_small()) return *big_;
  mpq_class q;
  mpz_set_si(q.get_num_mpz_t(), num_);
  mpz_set_si(q.get_den_mpz_t(), den_);
  return q;
}

Expression ExactRational::to_expression() const { return Expression::big_rational(to_mpq()); }

}  // namespace quorvane
