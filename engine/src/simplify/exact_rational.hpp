#pragma once
// A rational in lowest terms for the numeric parts of canonical sums and
// products: it stays in two 64-bit words while it fits and continues in GMP
// when a sum or product would overflow them.
#include <cstddef>
#include <cstdint>
#include <optional>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "core/small_rational.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline simplify {

class ExactRational {
 public:
  // The value of a Rational expression; none for a zero denominator.
  static std::optional<ExactRational> of(const Expression& rational);
  explicit ExactRational(const ExactInteger& value);

  void add(const ExactRational& other);
  void multiply(const ExactRational& other);

  int sign() const noexcept;
  // Bits of the numerator and denominator together, counted as
  // rational_bits counts them.
  std::size_t bits() const noexcept;
  // The value when it is an integer within 64 bits.
  std::optional<std::int64_t> whole_value() const noexcept;
  mpq_class to_mpq() const;
  // The Rational expression of the value, also when it is whole.
  Expression to_expression() const;

 private:
  explicit ExactRational(SmallRational value) noexcept : small_(value) {}
  explicit ExactRational(mpq_class value) : big_(std::move(value)) {}

  bool is_small() const noexcept { return !big_.has_value(); }

  SmallRational small_;  // while there is no big_
  std::optional<mpq_class> big_;
};

}  // namespace quorvane::simplify
