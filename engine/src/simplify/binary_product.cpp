/*
 * Multiplies two factors when the pair has one of a few shapes, tried in a fixed order, with
 * numbers and reciprocals ahead of powers of a common base. Integer arithmetic is exact, moving to
 * GMP numbers where 64 bits are too few. An empty result means that no product was formed here,
 * and the caller still has both factors to deal with.
 */
#include "simplify/binary_product.hpp"

#include "simplify/exact_arithmetic.hpp"
#include "simplify/powers.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline simplify {

namespace {

// An Integer, or a Rational with denominator 1.
bool is_whole_number(const Expression& e) {
  return e.is_integer() || (e.is_rational() && e.rational_value().get_den() == 1);
}

// The 64-bit value of such a number; none when it does not fit.
std::optional<std::int64_t> whole_value(const Expression& e) {
  if (e.is_integer()) return e.integer_value();
  // Drops the denominator, so the caller must have checked is_whole_number first.
  const mpz_class& num = e.rational_value().get_num();
  if (fits_int64(num)) return mpz_get_si(num.get_mpz_t());
  return std::nullopt;
}

Expression integer_product(std::int64_t x, std::int64_t y) {
  std::int64_t product;
  if (!__builtin_mul_overflow(x, y, &product)) return Expression::integer(product);
  // Reached on overflow: 2^62 · 4 = 2^64 is multiplied again in GMP integers.
  return Expression::big_rational(mpq_class(mpz_from_int(x) * mpz_from_int(y)));
}

bool is_minus_one_exponent(const Expression& e) {
  if (e.is_integer(-1)) return true;
  return e.is_rational() && e.rational_value().get_den() == 1 && e.rational_value().get_num() == -1;
}

// The base of a power d^-1 of the wanted number kind.
const Expression* reciprocal_base(const Expression& e, NumberKind kind) {
  if (!e.is_pow() || !is_minus_one_exponent(e.exponent())) return nullptr;
  const Expression& base = e.base();
  // The kind must match because callers read the base through that kind's accessor. The pointer
  // leads into e and must not outlive it.
  return base.is_number() && base.number_kind() == kind ? &base : nullptr;
}

// n / d for Integers; none for d = 0, which has no value.
std::optional<Expression> integer_quotient(std::int64_t n, std::int64_t d) {
  if (d == 0) return std::nullopt;
  mpq_class q(mpz_from_int(n), mpz_from_int(d));
  // Lowest terms make the denominator test below valid: 6 · 3^-1 starts as 6/3 and becomes 2/1, an
  // Integer, while 6 · 4^-1 becomes 3/2. The smallest 64-bit integer over -1 gives 2^63, which
  // does not fit and stays a big rational.
  q.canonicalize();
  if (q.get_den() == 1 && fits_int64(q.get_num())) return Expression::integer(mpz_get_si(q.get_num_mpz_t()));
  return Expression::big_rational(std::move(q));
}

// p / q for Rationals, kept a Rational; none for a zero or invalid q.
std::optional<Expression> rational_quotient(const Expression& p, const Expression& q) {
  std::optional<mpq_class> x = canonical_rational(p), y = canonical_rational(q);
  if (!x || !y || sgn(*y) == 0) return std::nullopt;
  return Expression::big_rational(*x / *y);
}

}  // namespace

std::optional<Expression> try_simplify_binary(const Expression& a, const Expression& b) {
  if (is_whole_number(a) && is_whole_number(b)) {
    const std::optional<std::int64_t> x = whole_value(a), y = whole_value(b);
    if (x && y) return integer_product(*x, *y);
    return std::nullopt;
  }

  if (a.is_float() && b.is_float()) return Expression::floating(a.float_value() * b.float_value());

  // Number and reciprocal base must be of one kind, in either order of the factors; 2 · (1/2)^-1
  // mixes them and falls through to the empty result.
  if (a.is_integer())
    if (const Expression* d = reciprocal_base(b, NumberKind::Integer))
      return integer_quotient(a.integer_value(), d->integer_value());
  if (b.is_integer())
    if (const Expression* d = reciprocal_base(a, NumberKind::Integer))
      return integer_quotient(b.integer_value(), d->integer_value());
  if (a.is_rational())
    if (const Expression* q = reciprocal_base(b, NumberKind::Rational)) return rational_quotient(a, *q);
  if (b.is_rational())
    if (const Expression* q = reciprocal_base(a, NumberKind::Rational)) return rational_quotient(b, *q);

  // Both factors must be powers, so x^2 · x^3 becomes x^5 but x · x^3 is not taken here.
  if (a.is_pow() && b.is_pow() && a.base() == b.base()) {
    const Expression exponents[] = {a.exponent(), b.exponent()};
    return simplify_power(a.base(), simplify_addition(exponents));
  }
  return std::nullopt;
}

}  // namespace quorvane::simplify
