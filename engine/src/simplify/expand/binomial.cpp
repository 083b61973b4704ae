/*
 * Expands (a + b)^n by binomial coefficients when both operands commute and by ordered
 * multiplication otherwise, leaving the power whole when n passes the bound for its case.
 */
#include "simplify/expand/binomial.hpp"

#include <vector>

#include "simplify/expand/expand.hpp"

namespace quorvane::inline simplify {

namespace {

// a^k with a^0 = 1 and a^1 through the canonical power.
Expression power_term(const Expression& a, std::uint32_t k) {
  if (k == 0) return Expression::integer(1);
  return Expression::pow(a, Expression::integer(k));
}

std::int64_t binomial_coefficient(std::uint32_t n, std::uint32_t k) {
  std::int64_t c = 1;
  // After step i, c is the binomial coefficient of n - k + i over i, so multiplying first makes
  // each division exact: n = 5, k = 2 gives 1, 4, 10.
  for (std::uint32_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

}  // namespace

Expression expand_binomial(const Expression& a, const Expression& b, std::uint32_t n) {
  if (n == 0) return Expression::integer(1);
  const Expression sum = Expression::add({a, b});
  if (n == 1) return sum;
  if (!a.is_commutative() || !b.is_commutative()) {
    if (n > kMaxNoncommutativeBinomialPower) return Expression::pow(sum, Expression::integer(n));
    return multiply_out_power(sum, n);
  }
  if (n > kMaxBinomialCoefficientPower) return Expression::pow(sum, Expression::integer(n));
  std::vector<Expression> terms;
  for (std::uint32_t k = 0; k <= n; ++k)
    terms.push_back(Expression::mul({Expression::integer(binomial_coefficient(n, k)), power_term(a, k), power_term(b, n - k)}));
  return Expression::add(std::move(terms));
}

}  // namespace quorvane::simplify
