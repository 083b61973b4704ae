/*
 * Cancels the leading term of an expression against the first basis element that fits. Leading
 * monomials become exponent vectors, divisibility is tested on those, and the quotient is turned
 * back into an expression to multiply the chosen element. Each call does one step, so a full
 * reduction means calling again until the flag is false.
 */
#include "polynomials/groebner/reduction.hpp"

#include <limits>

#include "polynomials/groebner/monomial_order.hpp"
#include "core/zero_one.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline polynomials::groebner::reduction {

std::vector<std::int64_t> extract_exponents(const Expression& monomial, std::span<const Symbol> variables) {
  // A numeric factor contributes nothing, so reading the monomial part off
  // the term gives the same vector.
  return groebner::extract_exponents(monomial, variables);
}

namespace {

// Ruling out large differences lets quotient_monomial subtract in 64 bits: exponents 2^63 - 1 and
// -1 differ by 2^63, which would overflow.
bool divides(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
  // A difference beyond the 64-bit range counts as not divisible.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] > b[i] || static_cast<__int128>(b[i]) - a[i] > std::numeric_limits<std::int64_t>::max()) return false;
  return true;
}

// Requires that eg divides ef. For x^3·y^2 over x·y^2 the differences are 2 and 0, giving x^2;
// equal vectors leave no factors and give 1.
Expression quotient_monomial(const std::vector<std::int64_t>& ef, const std::vector<std::int64_t>& eg,
                             std::span<const Symbol> variables) {
  std::vector<Expression> factors;
  for (std::size_t i = 0; i < variables.size(); ++i) {
    const std::int64_t d = ef[i] - eg[i];
    if (d == 0) continue;
    Expression v = Expression::symbol(variables[i]);
    factors.push_back(d == 1 ? v : simplify_power(v, Expression::integer(d)));
  }
  if (factors.empty()) return Expression::integer(1);
  if (factors.size() == 1) return factors[0];
  return simplify_multiplication(factors);
}

}  // namespace

std::pair<Expression, bool> poly_reduce(const Expression& f, std::span<const Expression> basis,
                                        std::span<const Symbol> variables, MonomialOrder order) {
  if (is_zero(f)) return {Expression::integer(0), false};
  const Expression mf = MonomialOrdering::leading_monomial(order, f, variables);
  const Expression cf = MonomialOrdering::leading_coefficient(order, f, variables);
  const auto ef = extract_exponents(mf, variables);
  for (const auto& g : basis) {
    if (is_zero(g)) continue;
    const auto eg = extract_exponents(MonomialOrdering::leading_monomial(order, g, variables), variables);
    if (!divides(eg, ef)) continue;
    const Expression q = quotient_monomial(ef, eg, variables);
    // For f = 6x^2 + 5 and g = 2x - 1, q is x and k is 6/2, so the step subtracts 3x·(2x - 1) and
    // the result equals 3x + 5.
    const Expression k = Expression::div(cf, MonomialOrdering::leading_coefficient(order, g, variables));
    const Expression kq = simplify_multiplication(std::vector{k, q});
    const Expression kqg = simplify_multiplication(std::vector{kq, g});
    const Expression negated = simplify_multiplication(std::vector{Expression::integer(-1), kqg});
    return {simplify_addition(std::vector{f, negated}), true};
  }
  return {f, false};
}

}  // namespace quorvane::polynomials::groebner::reduction
