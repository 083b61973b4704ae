/*
 * Adds and multiplies rationals in two machine words while the result fits and in GMP otherwise.
 * Each operation tries SmallRational first and on failure converts both operands with to_mpq().
 * Once big_ is set it alone holds the value, and small_ is no longer read.
 */
#include "simplify/exact_rational.hpp"

#include <bit>

#include "core/integer_magnitude.hpp"

namespace quorvane::inline simplify {

namespace {

// The bits mpz_sizeinbase(v, 2) counts: one for zero.
std::size_t bits_of(std::int64_t v) noexcept {
  // Taken as unsigned because the magnitude of INT64_MIN does not fit int64.
  const std::uint64_t m = magnitude(v);
  return m == 0 ? 1 : static_cast<std::size_t>(std::bit_width(m));
}

}  // namespace

std::optional<ExactRational> ExactRational::of(const Expression& rational) {
  if (const std::optional<WordFraction> f = word_fraction(rational))
    if (const std::optional<SmallRational> small = SmallRational::make(f->num, f->den)) return ExactRational(*small);
  std::optional<mpq_class> q = canonical_rational(rational);
  if (!q) return std::nullopt;
  return ExactRational(std::move(*q));
}

ExactRational::ExactRational(const ExactInteger& value) {
  if (value.is_small()) small_ = SmallRational::integer(value.small_value());
  else big_ = mpq_class(value.to_mpz());
}

void ExactRational::add(const ExactRational& other) {
  if (is_small() && other.is_small())
    if (const std::optional<SmallRational> sum = small_.plus(other.small_)) {
      small_ = *sum;
      return;
    }
  // The right side is complete before big_ is assigned, so adding a value to itself works.
  big_ = to_mpq() + other.to_mpq();
}

void ExactRational::multiply(const ExactRational& other) {
  if (is_small() && other.is_small())
    if (const std::optional<SmallRational> product = small_.times(other.small_)) {
      small_ = *product;
      return;
    }
  big_ = to_mpq() * other.to_mpq();
}

int ExactRational::sign() const noexcept {
  if (!is_small()) return sgn(*big_);
  return (small_.numer() > 0) - (small_.numer() < 0);
}

std::size_t ExactRational::bits() const noexcept {
  return is_small() ? bits_of(small_.numer()) + bits_of(small_.denom()) : rational_bits(*big_);
}

std::optional<std::int64_t> ExactRational::whole_value() const noexcept {
  if (is_small()) return small_.denom() == 1 ? std::optional<std::int64_t>(small_.numer()) : std::nullopt;
  // The range check comes first because mpz_get_si would cut off a wider value.
  if (big_->get_den() == 1 && fits_int64(big_->get_num())) return mpz_get_si(big_->get_num_mpz_t());
  return std::nullopt;
}

mpq_class ExactRational::to_mpq() const {
  if (!is_small()) return *big_;
  mpq_class q;
  // No canonicalize() is needed, as small_ is already in lowest terms.
  mpz_set_si(q.get_num_mpz_t(), small_.numer());
  mpz_set_si(q.get_den_mpz_t(), small_.denom());
  return q;
}

Expression ExactRational::to_expression() const {
  return Expression::number(Number::lowest_terms_rational(to_mpq()));
}

}  // namespace quorvane::simplify
