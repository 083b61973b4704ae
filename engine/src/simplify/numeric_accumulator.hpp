#pragma once
// The numeric part of a canonical sum or product: Integers, BigIntegers,
// Floats and Rationals are gathered exactly (integers widen instead of
// overflowing) and combined into one numeric total or coefficient.
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "core/scoped_thread_flag.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/exact_rational.hpp"

namespace quorvane::inline simplify {

// While one lives on a thread, the canonical products built there keep a
// nonzero float coefficient below 1e-10 instead of giving zero: numeric
// evaluation folds float powers into such values, which are not zero.
class TinyFloatProductsKept : ScopedThreadFlag {
 public:
  TinyFloatProductsKept() noexcept;
};

class NumericAccumulator {
 public:
  enum class Operation { Sum, Product };
  explicit NumericAccumulator(Operation op) : op_(op), integer_(op == Operation::Sum ? 0 : 1) {}

  // Takes a number of any kind; false for anything else, for a rational
  // with a zero denominator and for an exact number that would take the
  // total past kMaxExactNumberBits.
  bool absorb(const Expression& value);

  // Counts the magnitude of a factor that is no number but has a known size,
  // a power of a number (10.0^32 stands so after a float is substituted),
  // into the product's zero rule; other factors are passed over.
  void weigh(const Expression& factor) noexcept;

  // The product is zero: an exact zero was absorbed, or the whole
  // coefficient (floats times exact factors, times the weighed factors)
  // lies below 1e-10 in magnitude (is exactly zero while
  // TinyFloatProductsKept lives), unless the Floats and the exact factors
  // stay apart (keeps_numbers_apart).
  bool product_is_zero() const;

  // The numeric total of a sum: none when it is zero or within 1e-10 of it.
  std::optional<Expression> sum_total() const;
  // The numeric coefficient of a product: none when it is one or within
  // 1e-10 of it.
  std::optional<Expression> product_coefficient() const;

  // Whether finite Floats meet exact numbers in a total or coefficient
  // whose double is lost although neither part is: the Floats' product
  // (IEEE, not itself below 1e-10) times the exact numbers overflows or
  // falls below 1e-10 (2.449 · 10^400, 2.449 · 10^-400), or the Floats'
  // sum plus the exact numbers overflows (2.449 + 10^400). Such a value,
  // worked out whole, is not what the double would give (∞, zero), so the
  // two parts stay apart: the exact form of the sum or product.
  bool keeps_numbers_apart() const;
  // The numbers that stand for the total or coefficient: none, the one of
  // sum_total or product_coefficient, or, where keeps_numbers_apart, the
  // Floats' double and the exact number (a Float within 1e-10 of 1 drops
  // out of a product).
  // `room` is the capacity kept beside a number for what the caller adds.
  std::vector<Expression> numbers_standing(std::size_t room = 0) const;

 private:
  double combined_float() const noexcept;
  double floats_alone() const noexcept;
  bool exact_part_seen() const;
  // The exact numbers' total or product, negated when asked.
  Expression exact_part(bool negated) const;
  mpq_class exact_value() const;
  double exact_part_as_double() const noexcept;
  ExactRational combined_rational() const;
  bool exact_is_zero() const noexcept;
  bool absorb_now(const Expression& value);

  Operation op_;
  // The first number while it is the only one, a BigInteger beyond 64
  // bits: a total or coefficient of one number is that number itself, so a
  // sum or product that keeps a long number neither copies nor hashes it.
  std::optional<Expression> held_;
  bool absorbed_any_ = false;
  ExactInteger integer_;
  // A sum adds floats into float_. A product keeps the product of its
  // floats as float_ * 2^float_exponent_ with float_ in [0.5, 1) (or zero,
  // infinite, NaN), so that floats that would underflow or overflow on
  // their own still meet the exact factors at their true scale.
  double float_ = 0.0;
  long float_exponent_ = 0;
  bool float_seen_ = false;
  // log2 of the product of the weighed factors' magnitudes.
  double weight_log2_ = 0.0;
  std::optional<ExactRational> rational_;
  // The one Rational absorbed, while it is in lowest terms and no other
  // Rational has met it: a coefficient or total of that value alone is
  // the number itself, not a copy made anew.
  std::optional<Expression> rational_source_;
};

}  // namespace quorvane::simplify
