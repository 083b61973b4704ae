#include "simplify/exact_arithmetic.hpp"

#include <cmath>

#include "core/nearest_double.hpp"

namespace quorvane::inline simplify {

void ExactInteger::add(std::int64_t value) {
  if (is_small()) {
    std::int64_t sum;
    if (!__builtin_add_overflow(small_, value, &sum)) {
      small_ = sum;
      return;
    }
    big_ = mpz_from_int(small_);
  }
  *big_ += mpz_from_int(value);
}

void ExactInteger::multiply(std::int64_t value) {
  if (is_small()) {
    std::int64_t product;
    if (!__builtin_mul_overflow(small_, value, &product)) {
      small_ = product;
      return;
    }
    big_ = mpz_from_int(small_);
  }
  *big_ *= mpz_from_int(value);
}

void ExactInteger::add(const mpz_class& value) {
  if (is_small()) big_ = mpz_from_int(small_);
  *big_ += value;
}

void ExactInteger::multiply(const mpz_class& value) {
  if (is_small()) big_ = mpz_from_int(small_);
  *big_ *= value;
}

double ExactInteger::to_double() const noexcept {
  if (is_small()) return static_cast<double>(small_);
  return nearest_double(*big_);
}

std::size_t ExactInteger::bits() const noexcept {
  return is_small() ? 64 : mpz_sizeinbase(big_->get_mpz_t(), 2);
}

std::size_t rational_bits(const mpq_class& value) noexcept {
  return mpz_sizeinbase(value.get_num_mpz_t(), 2) + mpz_sizeinbase(value.get_den_mpz_t(), 2);
}

mpz_class ExactInteger::to_mpz() const { return is_small() ? mpz_from_int(small_) : *big_; }

Expression ExactInteger::to_expression() const {
  return is_small() ? Expression::integer(small_) : Expression::big_integer(*big_);
}

mpz_class mpz_from_int(std::int64_t value) {
  mpz_class z;
  mpz_set_si(z.get_mpz_t(), value);
  return z;
}

bool fits_int64(const mpz_class& value) noexcept { return mpz_fits_slong_p(value.get_mpz_t()) != 0; }

std::optional<mpq_class> canonical_rational(const Expression& e) {
  const mpq_class& value = e.rational_value();
  if (sgn(value.get_den()) == 0) return std::nullopt;
  if (value.get_den() == 1 || e.number().known_lowest_terms()) return value;
  mpq_class copy = value;
  copy.canonicalize();
  return copy;
}

std::optional<WordFraction> word_fraction(const Expression& e) noexcept {
  if (e.is_integer()) return WordFraction{e.integer_value(), 1};
  if (!e.is_rational()) return std::nullopt;
  const mpq_class& value = e.rational_value();
  if (sgn(value.get_den()) <= 0 || !fits_int64(value.get_num()) || !fits_int64(value.get_den())) return std::nullopt;
  return WordFraction{mpz_get_si(value.get_num_mpz_t()), mpz_get_si(value.get_den_mpz_t())};
}

std::optional<mpq_class> exact_value(const Expression& e) {
  if (!e.is_number() || e.is_float()) return std::nullopt;
  if (e.is_rational()) return canonical_rational(e);
  return mpq_class(e.number().to_mpz());
}

Expression rational_expression(const mpq_class& q) {
  if (q.get_den() == 1) return Expression::big_integer(q.get_num());
  return Expression::big_rational(q);
}

std::optional<double> rational_to_double(const mpq_class& value) noexcept {
  if (sgn(value.get_den()) == 0) return std::nullopt;
  return nearest_double(value);
}

bool exact_power_within_bound(const mpz_class& base, std::uint64_t exponent) noexcept {
  if (exponent == 0 || sgn(base) == 0) return true;
  long scale = 0;
  const double mantissa = std::fabs(mpz_get_d_2exp(&scale, base.get_mpz_t()));
  const double bits_per_factor = std::log2(mantissa) + static_cast<double>(scale);
  return bits_per_factor * static_cast<double>(exponent) <= kMaxExactPowerBits;
}

}  // namespace quorvane::simplify
