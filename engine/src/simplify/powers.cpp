#include "simplify/powers.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/integer_magnitude.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/products.hpp"
#include "simplify/lost_scale_value.hpp"
#include "simplify/lost_values.hpp"
#include "simplify/made_values.hpp"
#include "simplify/real_values.hpp"
#include "simplify/simplify_dispatch.hpp"
#include "simplify/simplify_scope.hpp"

namespace quorvane::inline simplify {

namespace {

// f^g in 64 bits by square and multiply; none on overflow.
std::optional<std::int64_t> checked_power(std::int64_t f, std::uint64_t g) {
  std::int64_t result = 1, square = f;
  while (g != 0) {
    if ((g & 1) && __builtin_mul_overflow(result, square, &result)) return std::nullopt;
    g >>= 1;
    if (g != 0 && __builtin_mul_overflow(square, square, &square)) return std::nullopt;
  }
  return result;
}

// |x|^n with its sign, exactly; none beyond the size bound.
std::optional<mpz_class> exact_power(const mpz_class& x, std::uint64_t n) {
  if (!exact_power_within_bound(x, n)) return std::nullopt;
  mpz_class result;
  mpz_pow_ui(result.get_mpz_t(), x.get_mpz_t(), n);
  return result;
}

// f^g for an integer f other than 0 and 1 and a nonzero g: f^g as a whole
// Rational, or the reduced 1 / f^|g|.
std::optional<Expression> exact_integer_power(const mpz_class& f, std::int64_t g) {
  if (g > 0) {
    std::optional<mpz_class> big = exact_power(f, static_cast<std::uint64_t>(g));
    if (!big) return std::nullopt;
    return Expression::big_rational(mpq_class(*big));
  }
  std::optional<mpz_class> den = exact_power(f, magnitude(g));
  if (!den) return std::nullopt;
  mpq_class q(mpz_class(1), *den);
  q.canonicalize();
  return Expression::big_rational(std::move(q));
}

std::optional<Expression> integer_base_power(std::int64_t f, std::int64_t g) {
  if (g > 0)
    if (std::optional<std::int64_t> small = checked_power(f, static_cast<std::uint64_t>(g)))
      return Expression::integer(*small);
  return exact_integer_power(mpz_from_int(f), g);
}

std::optional<Expression> rational_base_power(const Expression& base, std::int64_t g) {
  std::optional<mpq_class> q = canonical_rational(base);
  if (!q) return std::nullopt;
  if (g == -1) {
    // The reciprocal of zero has no value.
    if (sgn(*q) == 0) return Expression::undefined_call();
    mpq_class r(q->get_den(), q->get_num());
    r.canonicalize();
    return Expression::big_rational(std::move(r));
  }
  if (g <= 0) return std::nullopt;
  const auto n = static_cast<std::uint64_t>(g);
  std::optional<mpz_class> num = exact_power(q->get_num(), n);
  std::optional<mpz_class> den = num ? exact_power(q->get_den(), n) : std::nullopt;
  if (!den) return std::nullopt;
  mpq_class r(*num, *den);
  r.canonicalize();
  return Expression::big_rational(std::move(r));
}

std::optional<Expression> power_of_product(const Expression& product, const Expression& e) {
  const auto factors = product.operands();
  if (!std::all_of(factors.begin(), factors.end(), [](const Expression& f) { return f.is_commutative(); }))
    return std::nullopt;
  const auto distributed = [&] {
    std::vector<Expression> powers;
    powers.reserve(factors.size());
    for (const Expression& f : factors) powers.push_back(simplify_power(f, e));
    return simplify_multiplication(powers);
  };
  Expression result = distributed();
  // The powers of the calls of exact input became Floats one by one: where
  // the value of the whole is one the doubles lose, it is decided whole
  // (simplify/made_values.hpp).
  if (!may_hold_exact_call(product)) return result;
  const std::optional<BigFloat> value = numeric_value(result);
  if (!value || value->is_zero() || !is_lost_float(value->to_double())) return result;
  return settle_exact_form(distributed);
}

// (a^c)^e equals a^(c·e) for the principal powers when e is an integer;
// when a is a positive number or constant and c is real (a^c is then
// positive, and log(a^c) = c·log(a)); or when c is a real number in
// (-1, 1] (then c·arg(a) stays in (-pi, pi]). Elsewhere the rule is false:
// (x^2)^(1/2) is |x|, not x, and (e^(4i))^(1/2) is -e^(2i), so the power of
// a power stays.
bool exponents_multiply(const Expression& a, const Expression& c, const Expression& e) {
  if (e.is_integer()) return true;
  const bool positive = is_positive_number_or_constant(a);
  if (c.is_float()) return positive || (c.float_value() > -1.0 && c.float_value() <= 1.0);
  if (const std::optional<mpq_class> q = exact_value(c)) return positive || (*q > -1 && *q <= 1);
  return positive && is_real_valued(c);
}

std::optional<Expression> rewrite_power(const Expression& b, const Expression& e) {
  const bool integer_exponent = e.is_integer();
  const std::int64_t g = integer_exponent ? e.integer_value() : 0;
  if (b.is_integer()) {
    const std::int64_t f = b.integer_value();
    if (f == 1) return Expression::integer(1);
    if (!integer_exponent) return std::nullopt;
    if (f == 0) {
      if (g > 0) return Expression::integer(0);
      if (g == -1) return Expression::undefined_call();
      return std::nullopt;
    }
    return integer_base_power(f, g);
  }
  if (b.is_rational()) return integer_exponent ? rational_base_power(b, g) : std::nullopt;
  // An integer beyond 64 bits powers as the same integer built by a power.
  if (b.is_big_integer() && sgn(b.big_integer_value()) != 0 && b.big_integer_value() != 1)
    return integer_exponent ? exact_integer_power(b.big_integer_value(), g) : std::nullopt;
  if (b.is_mul()) return integer_exponent && g > 0 ? power_of_product(b, e) : std::nullopt;
  if (b.is_pow() && exponents_multiply(b.base(), b.exponent(), e)) {
    const Expression exponents[] = {b.exponent(), e};
    return Expression::raw_pow(b.base(), simplify_multiplication(exponents));
  }
  if (b.is_function("sqrt") && b.function_args().size() == 1 && e.is_integer(2)) return b.function_args()[0];
  return std::nullopt;
}

// A Float made from a call of exact input whose whole power to an Integer
// the doubles lose (cosh(709)^-3, sqrt(2)^10000): the power is decided by
// its whole value, so the call stays (simplify/made_values.hpp).
bool made_float_power_lost(const Expression& raw_base, const Expression& b, const Expression& e) {
  if (!b.is_float() || !e.is_integer() || !may_hold_exact_call(raw_base)) return false;
  const double value = std::pow(b.float_value(), static_cast<double>(e.integer_value()));
  return is_lost_float(value);
}

Expression canonical_power(const Expression& base, const Expression& exponent) {
  Expression b = simplify_in_scope(base);
  Expression e = simplify_in_scope(exponent);
  if (made_float_power_lost(base, b, e)) {
    ExactCallsKept kept;
    b = simplify_in_scope(base);
  }
  if (e.is_integer(1)) return b;
  if (e.is_integer(0)) return Expression::integer(1);
  if (std::optional<Expression> r = rewrite_power(b, e)) return std::move(*r);
  // Simplifying the power again meets the same base and exponent, which
  // no rule rewrote, so when both stay as they are the power is marked as
  // its own simplification.
  const bool settled = simplifies_to_itself(b) && simplifies_to_itself(e);
  Expression power = Expression::raw_pow(std::move(b), std::move(e));
  if (settled) power.mark_simplified();
  return power;
}

}  // namespace

Expression simplify_power(const Expression& base, const Expression& exponent) {
  return run_simplifier(
      std::max(base.depth(), exponent.depth()) + 1, [&] { return canonical_power(base, exponent); },
      [&] { return Expression::raw_pow(base, exponent); });
}

}  // namespace quorvane::simplify
