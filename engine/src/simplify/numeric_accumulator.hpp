#pragma once
// The numeric part of a canonical sum or product: Integers, Floats and
// Rationals are gathered exactly (integers widen instead of overflowing)
// and combined into one numeric total or coefficient.
#include <optional>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane {

class NumericAccumulator {
 public:
  enum class Operation { Sum, Product };
  explicit NumericAccumulator(Operation op) : op_(op), integer_(op == Operation::Sum ? 0 : 1) {}

  // Takes an Integer, Float or Rational number; false for anything else
  // (a BigInteger, a rational with a zero denominator, a non-number) and
  // for an exact number that would take the total past
  // kMaxExactNumberBits.
  bool absorb(const Expression& value);

  // The product has reached zero (an exact zero, or floats below 1e-10).
  bool product_is_zero() const noexcept;

  // The numeric total of a sum: none when it is zero or within 1e-10 of it.
  std::optional<Expression> sum_total() const;
  // The numeric coefficient of a product: none when it is one or within
  // 1e-10 of it.
  std::optional<Expression> product_coefficient() const;

 private:
  double combined_float() const;
  mpq_class combined_rational() const;

  Operation op_;
  ExactInteger integer_;
  double float_ = 0.0;
  bool float_seen_ = false;
  std::optional<mpq_class> rational_;
};

}  // namespace quorvane
