/*
 * Divides a term by a list of divisors, one after another, and gives nothing as soon as one of
 * them cannot be taken out. divisor_powers or plain_divisor first turns the divisor into base and
 * exponent pairs; exact_quotient then passes the shrinking quotient through divide_once for each
 * pair. Numeric divisors go to integer division, and the others are matched by equal base with the
 * exponents subtracted.
 */
#include "simplify/factor/exact_quotient.hpp"

#include <gmpxx.h>

#include "simplify/rewrite/factor_lists.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline simplify {

namespace {

// The integer n / d when exact.
std::optional<Expression> divide_integer(const Expression& n, const Expression& d) {
  const mpz_class a = integer_of(n), b = integer_of(d);
  // GMP counts 0 as divisible by 0, so the zero test must stand on its own: without it 0 / 0 would
  // reach the division below.
  if (b == 0 || !mpz_divisible_p(a.get_mpz_t(), b.get_mpz_t())) return std::nullopt;
  return Expression::big_integer(a / b);
}

// factor / base^k where factor is base or a power of base.
std::optional<Expression> divide_power(const Expression& factor, const DivisorPower& d) {
  if (factor == d.base) {
    if (d.exponent.is_integer(1)) return Expression::integer(1);
    // The exponent may turn negative or symbolic: x over x^3 is built as x^(1 - 3), and x over x^n
    // as x^(1 - n).
    return Expression::pow(d.base, Expression::sub(Expression::integer(1), d.exponent));
  }
  if (factor.is_pow() && factor.base() == d.base) {
    if (factor.exponent() == d.exponent) return Expression::integer(1);
    return Expression::pow(d.base, Expression::sub(factor.exponent(), d.exponent));
  }
  return std::nullopt;
}

std::optional<Expression> divide_factor(const Expression& factor, const DivisorPower& d) {
  if (d.numeric) return is_exact_integer(factor) ? divide_integer(factor, d.base) : std::nullopt;
  return divide_power(factor, d);
}

std::optional<Expression> divide_once(const Expression& term, const DivisorPower& d) {
  if (!term.is_mul()) return divide_factor(term, d);
  // 2·x·y stands in a canonical sum as 2·(x·y): every factor is read.
  std::vector<Expression> factors = flat_factors(term);
  // An equal factor first, then a power of the base.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < factors.size(); ++i) {
      // In x^2·x over x the first pass skips x^2 and removes the plain x. Numeric divisors try the
      // factors in order at once: 6·x over 3 turns 6 into 2.
      if (pass == 0 && !d.numeric && !(factors[i] == d.base)) continue;
      std::optional<Expression> q = divide_factor(factors[i], d);
      if (!q) continue;
      if (q->is_integer(1)) factors.erase(factors.begin() + static_cast<std::ptrdiff_t>(i));
      else factors[i] = std::move(*q);
      return product_of_factors(std::move(factors));
    }
  }
  return std::nullopt;
}

}  // namespace

DivisorPower plain_divisor(const Expression& factor) {
  if (is_exact_integer(factor)) return {factor, Expression::integer(1), true};
  return {factor, Expression::integer(1), false};
}

std::vector<DivisorPower> divisor_powers(const Expression& divisor) {
  std::vector<DivisorPower> out;
  auto add = [&](const Expression& f) {
    // A power is never marked numeric, even with an integer base: 2^n is matched by its base, not
    // divided as a number.
    if (f.is_pow()) out.push_back({f.base(), f.exponent(), false});
    else out.push_back(plain_divisor(f));
  };
  for (const Expression& f : flat_factors(divisor)) add(f);
  return out;
}

std::optional<Expression> exact_quotient(const Expression& term, std::span<const DivisorPower> divisors) {
  Expression q = term;
  for (const DivisorPower& d : divisors) {
    // Each divisor works on what the earlier ones left, so a divisor listed twice must be found
    // twice: x over [x, x] gives 1, then fails.
    std::optional<Expression> next = divide_once(q, d);
    if (!next) return std::nullopt;
    q = std::move(*next);
  }
  return q;
}

}  // namespace quorvane::simplify
