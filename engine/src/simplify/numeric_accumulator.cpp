/*
 * Gathers the numbers of one sum or product and gives back the number, or the two numbers, that
 * stand for them. Exact input goes into an integer part and a rational part that meet only when a
 * result is asked for, while Floats gather separately, a product's as mantissa and exponent. The
 * results are computed afresh from these parts. A caller absorbs and weighs first; the zero test
 * and the choice between one number and two then depend on all that was taken, including the
 * weights.
 */
#include "simplify/numeric_accumulator.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/big_float.hpp"

namespace quorvane::inline simplify {

namespace {

// m * 2^e, with the exponent clamped far enough out that the result is the
// infinity or zero of the right sign.
double scaled(double m, long e) noexcept { return std::ldexp(m, static_cast<int>(std::clamp(e, -5000L, 5000L))); }

// |v| as m * 2^e with m in [0.5, 1), whatever the size of v; v is not zero.
double integer_mantissa(const mpz_class& v, long& e) noexcept { return std::fabs(mpz_get_d_2exp(&e, v.get_mpz_t())); }

// Read by product_is_zero and keeps_numbers_apart, which must agree on it: a tiny coefficient is
// either zero or kept apart under the 1e-10 rule, or an ordinary Float while the flag is set.
thread_local bool t_tiny_float_products_kept = false;

}  // namespace

TinyFloatProductsKept::TinyFloatProductsKept() noexcept : ScopedThreadFlag(t_tiny_float_products_kept) {}

bool NumericAccumulator::absorb(const Expression& value) {
  if (!value.is_number()) return false;
  // Only the very first number can be held, so integer_ is still 0 or 1 here and its bits hardly
  // count against the bound.
  if (!absorbed_any_ && value.is_big_integer() && !fits_int64(value.big_integer_value())) {
    if (integer_.bits() + mpz_sizeinbase(value.big_integer_value().get_mpz_t(), 2) > kMaxExactNumberBits) return false;
    held_ = value;
    absorbed_any_ = true;
    return true;
  }
  // A second number ends the holding even if it is then refused. Left in place, held_ would be
  // returned alone by sum_total and product_coefficient, and the newcomer would be lost.
  if (held_) {
    // Within the bound when it was held, so it is taken now.
    absorb_now(*held_);
    held_.reset();
  }
  if (!absorb_now(value)) return false;
  absorbed_any_ = true;
  return true;
}

// Each bound is tested before the arithmetic, on the sum of the bit counts, so a refused number
// leaves the totals as they were.
bool NumericAccumulator::absorb_now(const Expression& value) {
  const bool sum = op_ == Operation::Sum;
  switch (value.number_kind()) {
    case NumberKind::Integer:
      if (integer_.bits() + 64 > kMaxExactNumberBits) return false;
      if (sum) integer_.add(value.integer_value());
      else integer_.multiply(value.integer_value());
      return true;
    case NumberKind::BigInteger:
      if (integer_.bits() + mpz_sizeinbase(value.big_integer_value().get_mpz_t(), 2) > kMaxExactNumberBits) return false;
      if (sum) integer_.add(value.big_integer_value());
      else integer_.multiply(value.big_integer_value());
      return true;
    case NumberKind::Float: {
      const double f = value.float_value();
      if (sum) {
        float_ += f;
      } else {
        // float_ starts at 0.0, which suits a sum; a product needs 1.0 before its first factor, or
        // it would stay zero.
        if (!float_seen_) float_ = 1.0;
        if (!std::isfinite(f)) {
          float_ *= f;
        } else {
          int factor_exponent = 0, product_exponent = 0;
          // Both the factor and the new product are split, so the mantissa never drifts out of
          // range. Absorbing 3.0 gives 0.75 with exponent 2; then 0.5 gives 0.375, renormalized to
          // 0.75 with exponent 1, which is 1.5.
          float_ = std::frexp(float_ * std::frexp(f, &factor_exponent), &product_exponent);
          // frexp leaves the exponent unspecified for an infinity or NaN, so it must not be added
          // then.
          if (std::isfinite(float_)) float_exponent_ += factor_exponent + product_exponent;
        }
      }
      float_seen_ = true;
      return true;
    }
    case NumberKind::Rational: {
      std::optional<ExactRational> q = ExactRational::of(value);
      if (!q) return false;
      if (rational_ && rational_->bits() + q->bits() > kMaxExactNumberBits) return false;
      if (!rational_) {
        rational_ = std::move(*q);
        // A denominator of 1 is excluded because such a value may have to come out as an Integer,
        // or as no coefficient at all.
        if (value.rational_value().get_den() != 1 && value.number().known_lowest_terms()) rational_source_ = value;
        return true;
      }
      // A second Rational changes the value, so the first can no longer stand for the total.
      rational_source_.reset();
      if (sum) rational_->add(*q);
      else rational_->multiply(*q);
      return true;
    }
  }
  return false;
}

// A held number lies beyond 64 bits and so is not zero, although integer_ is still 0 in a sum.
bool NumericAccumulator::exact_is_zero() const noexcept {
  return !held_ && (integer_.is_zero() || (rational_ && rational_->sign() == 0));
}

void NumericAccumulator::weigh(const Expression& factor) noexcept {
  if (!factor.is_pow() || !factor.base().is_number() || !factor.exponent().is_number()) return;
  const double base = std::fabs(factor.base().number().to_float());
  const double exponent = factor.exponent().number().to_float();
  if (!(base > 0.0) || !std::isfinite(base) || !std::isfinite(exponent)) return;
  // Logarithms add where the powers themselves could overflow: 10.0^32 adds about 106.3.
  weight_log2_ += exponent * std::log2(base);
}

bool NumericAccumulator::product_is_zero() const {
  if (exact_is_zero()) return true;
  if (!float_seen_ || keeps_numbers_apart()) return false;
  const double c = std::fabs(combined_float());
  // With c = 1e-20 and 10.0^32 weighed, -66.4 + 106.3 is well above -33.2, so the product is not
  // zero. A NaN fails both comparisons and is not zero either.
  if (t_tiny_float_products_kept || c == 0.0) return c == 0.0;
  // |c| · 2^weight below 1e-10, compared in logarithms so that neither
  // side overflows.
  return std::log2(c) + weight_log2_ < std::log2(1e-10);
}

// Needs rational_ to be set; callers test it first.
ExactRational NumericAccumulator::combined_rational() const {
  ExactRational r = *rational_;
  if (op_ == Operation::Sum) r.add(ExactRational(integer_));
  else if (!integer_.equals(1)) r.multiply(ExactRational(integer_));
  return r;
}

double NumericAccumulator::exact_part_as_double() const noexcept {
  return rational_ ? rational_to_double(combined_rational().to_mpq()).value_or(0.0) : integer_.to_double();
}

double NumericAccumulator::combined_float() const noexcept {
  const double exact = exact_part_as_double();
  if (op_ == Operation::Sum) return float_ + exact;
  if (float_ == 0.0) return 0.0;
  if (!std::isfinite(float_)) return float_ * exact;
  // The exact part within the normal doubles meets the float product's
  // mantissa first; beyond them (a subnormal has lost bits), both go by
  // mantissa and exponent, so a huge exact factor and a tiny float give
  // their true product.
  if (std::isfinite(exact) && std::fabs(exact) >= DBL_MIN) return scaled(float_ * exact, float_exponent_);
  // An exact zero has no mantissa in [0.5, 1), so it must leave before integer_mantissa is called.
  if (exact_is_zero()) return float_ * 0.0;
  // For an integer den_exponent stays 0. A float product 0.5 · 2^-1000 with the integer 2^1100 has
  // m = 0.5 and num_exponent = 1101, giving 0.25 · 2^101 = 2^99.
  long num_exponent = 0, den_exponent = 0;
  double m;
  if (rational_) {
    const mpq_class r = combined_rational().to_mpq();
    m = integer_mantissa(r.get_num(), num_exponent) / integer_mantissa(r.get_den(), den_exponent);
    if (sgn(r) < 0) m = -m;
  } else {
    const mpz_class z = integer_.to_mpz();
    m = integer_mantissa(z, num_exponent);
    if (sgn(z) < 0) m = -m;
  }
  return scaled(float_ * m, float_exponent_ + num_exponent - den_exponent);
}

// For a product this may overflow or underflow where float_ and its exponent do not;
// keeps_numbers_apart relies on seeing that.
double NumericAccumulator::floats_alone() const noexcept {
  if (op_ == Operation::Sum || !std::isfinite(float_)) return float_;
  return scaled(float_, float_exponent_);
}

// In a sum, 1/2 and -1/2 cancel and count as no exact part. In a product any Rational counts, even
// if the whole comes to 1.
bool NumericAccumulator::exact_part_seen() const {
  if (op_ == Operation::Product) return rational_ || !integer_.equals(1);
  return rational_ ? combined_rational().sign() != 0 : !integer_.is_zero();
}

Expression NumericAccumulator::exact_part(bool negated) const {
  if (!rational_) {
    if (!negated) return integer_.to_expression();
    ExactInteger v = integer_;
    v.multiply(std::int64_t{-1});
    return v.to_expression();
  }
  ExactRational r = combined_rational();
  if (negated) r.multiply(ExactRational(ExactInteger(-1)));
  if (const std::optional<std::int64_t> v = r.whole_value()) return Expression::integer(*v);
  return r.to_expression();
}

mpq_class NumericAccumulator::exact_value() const {
  return rational_ ? combined_rational().to_mpq() : mpq_class(integer_.to_mpz());
}

bool NumericAccumulator::keeps_numbers_apart() const {
  if (!float_seen_ || held_ || !exact_part_seen()) return false;
  const double floats = floats_alone();
  if (!std::isfinite(floats)) return false;
  const double combined = combined_float();
  if (op_ == Operation::Sum) {
    // A finite total stands as it is. Otherwise the whole sum decides: -1e308 with 2 · 10^308
    // comes back to 1e308, which sum_total then gives as one Float.
    if (std::isfinite(combined)) return false;
    return !std::isfinite((BigFloat::of(floats) + BigFloat::of(exact_value())).to_double());
  }
  // The Floats alone below 1e-10 count as zero among themselves.
  if (std::fabs(floats) < 1e-10) return false;
  // The weighed factors shift the threshold: with 10.0^32 weighed, a coefficient counts as small
  // only below 1e-42.
  const double small_log2 = std::log2(1e-10) - weight_log2_;
  if (std::isfinite(combined) && std::fabs(combined) >= DBL_MIN &&
      (t_tiny_float_products_kept || std::log2(std::fabs(combined)) >= small_log2))
    return false;
  const BigFloat whole = BigFloat::of(floats) * BigFloat::of(exact_value());
  const double d = whole.to_double();
  if (!std::isfinite(d) || std::fabs(d) < DBL_MIN) return true;
  // Here the value is a normal double but may lie below the threshold: 2.5 · 10^-20 without
  // weights stays apart.
  return !t_tiny_float_products_kept && std::log2(std::fabs(d)) < small_log2;
}

std::vector<Expression> NumericAccumulator::numbers_standing(std::size_t room) const {
  std::vector<Expression> out;
  if (!keeps_numbers_apart()) {
    std::optional<Expression> one = op_ == Operation::Sum ? sum_total() : product_coefficient();
    if (one) {
      out.reserve(1 + room);
      out.push_back(std::move(*one));
    }
    return out;
  }
  double floats = floats_alone();
  if (op_ == Operation::Sum) {
    // A Float sum this small counts as zero, as in sum_total, and leaves the exact number alone.
    if (std::fabs(floats) >= 1e-10) out.push_back(Expression::floating(floats));
    out.push_back(exact_part(false));
    return out;
  }
  // The sign stands in the Float, so that the like terms of a sum
  // (2.5 · 10^400 and -2.5 · 10^400) share their exact number.
  const bool negative = sgn(exact_value()) < 0;
  // -2.5 with -10^400 becomes 2.5 with 10^400, and 2.5 with -10^400 becomes -2.5 with 10^400.
  if (negative) floats = -floats;
  if (std::fabs(floats - 1.0) >= 1e-10) out.push_back(Expression::floating(floats));
  out.push_back(exact_part(negative));
  return out;
}

// A NaN stays: dropping it would turn an undefined value into a defined one.
std::optional<Expression> NumericAccumulator::sum_total() const {
  if (held_) return held_;
  if (float_seen_) {
    double total = combined_float();
    // An exact part past the doubles that the Floats bring back within
    // them: the sum worked out whole.
    if (!std::isfinite(total) && std::isfinite(float_) && exact_part_seen())
      total = (BigFloat::of(float_) + BigFloat::of(exact_value())).to_double();
    if (std::fabs(total) < 1e-10) return std::nullopt;
    return Expression::floating(total);
  }
  if (rational_) {
    // The source is the total only while no integer was added; 1/2 with 3 must be computed as 7/2.
    if (rational_source_ && integer_.is_zero()) return rational_source_;
    const ExactRational r = combined_rational();
    if (r.sign() == 0) return std::nullopt;
    return r.to_expression();
  }
  if (integer_.is_zero()) return std::nullopt;
  return integer_.to_expression();
}

std::optional<Expression> NumericAccumulator::product_coefficient() const {
  if (held_) return held_;
  if (float_seen_) {
    const double c = combined_float();
    // Only closeness to 1 is tested here; a zero or tiny coefficient is returned as a Float, and
    // product_is_zero is what tells the caller of it.
    if (std::fabs(c - 1.0) < 1e-10) return std::nullopt;
    return Expression::floating(c);
  }
  if (rational_) {
    if (rational_source_ && integer_.equals(1)) return rational_source_;
    const ExactRational r = combined_rational();
    // Factors can cancel the denominator: 1/2 with 4 gives the Integer 2, and 1/2 with 2 gives no
    // coefficient.
    if (const std::optional<std::int64_t> v = r.whole_value()) {
      if (*v == 1) return std::nullopt;
      return Expression::integer(*v);
    }
    return r.to_expression();
  }
  if (integer_.equals(1)) return std::nullopt;
  return integer_.to_expression();
}

}  // namespace quorvane::simplify
