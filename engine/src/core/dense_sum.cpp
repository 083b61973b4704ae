/*
 * Turns one coefficient and exponent into the tree a canonical sum holds for that term, putting it
 * together with raw constructors, and reads a process-wide counter.
 */
#include "core/dense_sum.hpp"

#include <algorithm>
#include <atomic>

#include "core/expression.hpp"

namespace quorvane::inline core {

namespace detail {
// Never destroyed: worker threads may build terms during static destruction.
constinit std::atomic<std::uint64_t> g_dense_sums_built{0};
}  // namespace detail

// Relaxed order is enough for the number alone; it makes no other thread's writes visible.
std::uint64_t dense_sums_built() noexcept { return detail::g_dense_sums_built.load(std::memory_order_relaxed); }

Expression dense_sum_term(const Symbol& x, const DenseSumTerm& term) {
  const mpz_srcptr c = term.coefficient;
  const auto number = [&] {
    // Tested first because mpz_get_si keeps only the low bits of a value too wide for a long.
    if (mpz_fits_slong_p(c)) return Expression::integer(mpz_get_si(c));
    return Expression::number(Number::big_integer(mpz_class(c)));
  };
  // Must come before the test for 1: a constant 1 would otherwise become x^0.
  if (term.exponent == 0) return number();
  Expression power = term.exponent == 1 ? Expression::symbol(x)
                                        : Expression::raw_pow(Expression::symbol(x), Expression::integer(term.exponent));
  if (mpz_cmp_ui(c, 1) == 0) return power;
  // The number stands before the power; -1 gets here too, so -x^2 is the product of -1 and x^2.
  Expression factors[] = {number(), std::move(power)};
  return Expression::raw_mul_from(factors);
}

}  // namespace quorvane::core
