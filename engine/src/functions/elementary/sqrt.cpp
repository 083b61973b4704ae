/*
 * Computes square roots by two routes that share exact_integer_root. sqrt takes any expression and
 * falls back to a Float when an Integer is no perfect square, while evaluate_sqrt_number takes a
 * Number and keeps such a root as an exact call. Both take the root of the magnitude of a negative
 * Integer or Float and multiply it by I.
 */
#include "functions/elementary/sqrt.hpp"

#include <cmath>

#include <gmpxx.h>

#include "core/integer_magnitude.hpp"
#include "functions/evaluators.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
Expression times_i(Expression k) { return Expression::mul({std::move(k), Expression::i()}); }

// The root of a non-negative value: the exact Integer root of a perfect
// square, else the Float root.
Expression integer_root_or_float(std::uint64_t m) {
  if (auto r = exact_integer_root(m)) return Expression::integer(static_cast<std::int64_t>(*r));
  return Expression::floating(std::sqrt(static_cast<double>(m)));
}
}  // namespace

std::optional<std::uint64_t> exact_integer_root(std::uint64_t n) noexcept {
  // The conversion may round n up, even to 2^64, so this is only a first guess. The corrections
  // below multiply in 128 bits because (2^32)^2 no longer fits in 64.
  auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  // The double root can be off by one either way above 2^52; settle it exactly.
  while (r > 0 && static_cast<unsigned __int128>(r) * r > n) --r;
  while (static_cast<unsigned __int128>(r + 1) * (r + 1) <= n) ++r;
  if (static_cast<unsigned __int128>(r) * r == n) return r;
  return std::nullopt;
}

Expression sqrt(const Expression& x) {
  if (x.is_integer()) {
    const std::int64_t n = x.integer_value();
    if (n >= 0) return integer_root_or_float(magnitude(n));
    // For -4 the magnitude 4 has root 2, giving 2 times I; for -2 the factor is the Float root of
    // 2.
    Expression k = integer_root_or_float(magnitude(n));
    if (k.is_integer(1)) return Expression::i();
    return times_i(std::move(k));
  }
  // NaN is kept out because it would fail v >= 0 and fall into the negative branch.
  if (x.is_float() && !std::isnan(x.float_value())) {
    const double v = x.float_value();
    if (v >= 0) return Expression::floating(std::sqrt(v));
    return times_i(Expression::floating(std::sqrt(-v)));
  }
  return unevaluated("sqrt", x);
}

Expression evaluate_sqrt_number(const Number& n) {
  const Expression self(n);
  switch (n.kind()) {
    case NumberKind::Integer: {
      const std::int64_t v = n.integer_value();
      if (v < 0) {
        // INT64_MIN has no int64 negation, so its magnitude 2^63 becomes a BigInteger. The
        // recursion then sees a positive number and goes no deeper.
        const Number m = v == INT64_MIN ? Number::big_integer(-mpz_class(v)) : Number::integer(-v);
        return times_i(evaluate_sqrt_number(m));
      }
      if (auto r = exact_integer_root(magnitude(v))) return Expression::integer(static_cast<std::int64_t>(*r));
      return unevaluated("sqrt", self);
    }
    case NumberKind::Float: {
      const double v = n.float_value();
      if (v >= 0) return Expression::floating(std::sqrt(v));
      return times_i(Expression::floating(std::sqrt(-v)));
    }
    case NumberKind::BigInteger: {
      const mpz_class& v = n.big_integer_value();
      if (sgn(v) < 0) return times_i(evaluate_sqrt_number(Number::big_integer(-v)));
      if (sgn(v) == 0) return Expression::integer(0);
      // Non-negative and within a signed long, so get_ui loses no bits; larger values stay calls
      // even if they are perfect squares.
      if (v.fits_slong_p()) {
        if (auto r = exact_integer_root(v.get_ui())) return Expression::integer(static_cast<std::int64_t>(*r));
      }
      return unevaluated("sqrt", self);
    }
    case NumberKind::Rational: {
      const mpq_class& q = n.rational_value();
      if (sgn(q.get_num()) >= 0 && q.get_num().fits_slong_p() && q.get_den().fits_slong_p()) {
        auto p = exact_integer_root(q.get_num().get_ui());
        auto d = exact_integer_root(q.get_den().get_ui());
        // Both parts must be perfect squares: 4/9 gives 2/3, whereas 4/7 stays a call.
        if (p && d) return Expression::rational(static_cast<std::int64_t>(*p), static_cast<std::int64_t>(*d));
      }
      return unevaluated("sqrt", self);
    }
  }
  return unevaluated("sqrt", self);
}

}  // namespace quorvane::functions::evaluators
