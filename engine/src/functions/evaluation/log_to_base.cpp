/*
 * Works out a logarithm to a given base, trying exact answers before any floating-point work. Base
 * 10 is handed over first, bases that are 1 or not positive are refused next, and only then come
 * the shortcuts and the integer power search. What is left becomes a quotient of two natural
 * logarithms, and an empty result from either helper moves control on or ends in none.
 */
#include "functions/evaluation/log_to_base.hpp"

#include <cmath>

#include "functions/evaluators.hpp"

namespace quorvane::inline functions {

namespace {

// The natural logarithm of a positive number node, also for values beyond
// the float range; none for anything else.
std::optional<double> natural_log(const Expression& e) {
  // Every logarithm below relies on this test for a positive argument.
  if (!e.is_number() || e.number().sign() <= 0) return std::nullopt;
  auto log_of = [](const mpz_class& v) {
    // Splitting v into a mantissa in [0.5, 1) and a power of two keeps huge values finite: 2^2000
    // gives 0.5 and 2001, hence ln 0.5 + 2001·ln 2 = 2000·ln 2.
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, v.get_mpz_t());
    return std::log(mantissa) + static_cast<double>(exponent) * std::log(2.0);
  };
  switch (e.number_kind()) {
    case NumberKind::Integer: return std::log(static_cast<double>(e.integer_value()));
    case NumberKind::Float: return std::isfinite(e.float_value()) ? std::optional(std::log(e.float_value())) : std::nullopt;
    case NumberKind::BigInteger: return log_of(e.big_integer_value());
    case NumberKind::Rational: return log_of(e.rational_value().get_num()) - log_of(e.rational_value().get_den());
  }
  return std::nullopt;
}

// k when value = base^k for Integers base >= 2 and value >= 1.
std::optional<std::int64_t> exact_integer_log(std::int64_t value, std::int64_t base) {
  // A value of 0 would never leave the loop below, since 0 % base stays 0.
  if (base < 2 || value < 1) return std::nullopt;
  std::int64_t k = 0;
  // For base 2, 8 goes 4, 2, 1 and gives k = 3, while 12 stops at 3 and gives none.
  while (value % base == 0) {
    value /= base;
    ++k;
  }
  if (value != 1) return std::nullopt;
  return k;
}

}  // namespace

std::optional<Expression> log_to_base(const Expression& value, const Expression& base) {
  if (base.is_integer(10)) return evaluators::log10(value);
  const bool base_is_one = base.is_number() && base.number().is_one();
  // This must come before the shortcuts, or 1 to base 1 would give 0.
  if (base_is_one || (base.is_number() && base.number().sign() <= 0)) return std::nullopt;
  if (value.is_integer(1)) return Expression::integer(0);
  if (value == base) return Expression::integer(1);
  if (value.is_integer() && base.is_integer())
    if (auto k = exact_integer_log(value.integer_value(), base.integer_value())) return Expression::integer(*k);
  const auto ln_value = natural_log(value);
  const auto ln_base = natural_log(base);
  // A rational base very close to 1 can still round to a logarithm of 0, which must not become the
  // divisor.
  if (!ln_value || !ln_base || *ln_base == 0.0) return std::nullopt;
  return Expression::floating(*ln_value / *ln_base);
}

}  // namespace quorvane::functions
