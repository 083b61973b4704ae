#include "simplify/numeric_accumulator.hpp"

#include <cmath>

namespace quorvane {

bool NumericAccumulator::absorb(const Expression& value) {
  if (!value.is_number()) return false;
  const bool sum = op_ == Operation::Sum;
  switch (value.number_kind()) {
    case NumberKind::Integer:
      if (integer_.bits() + 64 > kMaxExactNumberBits) return false;
      if (sum) integer_.add(value.integer_value());
      else integer_.multiply(value.integer_value());
      return true;
    case NumberKind::Float:
      if (!float_seen_) float_ = sum ? 0.0 : 1.0;
      float_ = sum ? float_ + value.float_value() : float_ * value.float_value();
      float_seen_ = true;
      return true;
    case NumberKind::Rational: {
      std::optional<mpq_class> q = canonical_rational(value);
      if (!q) return false;
      if (rational_ && rational_bits(*rational_) + rational_bits(*q) > kMaxExactNumberBits) return false;
      if (!rational_) rational_ = std::move(*q);
      else if (sum) *rational_ += *q;
      else *rational_ *= *q;
      return true;
    }
    case NumberKind::BigInteger: return false;
  }
  return false;
}

bool NumericAccumulator::product_is_zero() const noexcept {
  return integer_.is_zero() || (rational_ && sgn(*rational_) == 0) || (float_seen_ && std::fabs(float_) < 1e-10);
}

mpq_class NumericAccumulator::combined_rational() const {
  if (op_ == Operation::Sum) return *rational_ + mpq_class(integer_.to_mpz());
  if (integer_.equals(1)) return *rational_;
  return *rational_ * mpq_class(integer_.to_mpz());
}

double NumericAccumulator::combined_float() const {
  const double others = rational_ ? rational_to_double(combined_rational()).value_or(0.0) : integer_.to_double();
  return op_ == Operation::Sum ? float_ + others : float_ * others;
}

// A NaN stays: dropping it would turn an undefined value into a defined one.
std::optional<Expression> NumericAccumulator::sum_total() const {
  if (float_seen_) {
    const double total = combined_float();
    if (std::fabs(total) < 1e-10) return std::nullopt;
    return Expression::floating(total);
  }
  if (rational_) {
    mpq_class r = combined_rational();
    if (sgn(r) == 0) return std::nullopt;
    return Expression::big_rational(std::move(r));
  }
  if (integer_.is_zero()) return std::nullopt;
  return integer_.to_expression();
}

std::optional<Expression> NumericAccumulator::product_coefficient() const {
  if (float_seen_) {
    const double c = combined_float();
    if (std::fabs(c - 1.0) < 1e-10) return std::nullopt;
    return Expression::floating(c);
  }
  if (rational_) {
    mpq_class r = combined_rational();
    if (r.get_den() == 1 && fits_int64(r.get_num())) {
      const std::int64_t v = mpz_get_si(r.get_num_mpz_t());
      if (v == 1) return std::nullopt;
      return Expression::integer(v);
    }
    return Expression::big_rational(std::move(r));
  }
  if (integer_.equals(1)) return std::nullopt;
  return integer_.to_expression();
}

}  // namespace quorvane
