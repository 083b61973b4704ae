#include "polynomials/symbolic_division.hpp"

#include <algorithm>
#include <limits>

#include "polynomials/classification.hpp"
#include "polynomials/degree_cache.hpp"
#include "polynomials/properties.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline polynomials {

namespace {

// lc_r / lc_b: an exact Integer quotient when both are machine integers,
// else the canonical product with the inverse.
Expression step_coefficient(const Expression& lc_r, const Expression& lc_b) {
  if (lc_r.is_integer() && lc_b.is_integer()) {
    const std::int64_t n = lc_r.integer_value(), d = lc_b.integer_value();
    if (d != 0 && !(d == -1 && n == std::numeric_limits<std::int64_t>::min()) && n % d == 0)
      return Expression::integer(n / d);
  }
  return Expression::mul({lc_r, Expression::pow(lc_b, Expression::integer(-1))});
}

// r without its terms of degree d in x. The caller has made those terms
// cancel exactly (their coefficients sum to zero), so dropping them only
// removes what the simplifier might not see as zero.
Expression without_degree(const Expression& r, const Symbol& x, std::int64_t d) {
  if (!r.is_add()) return compute_degree_impl(r, x) == d ? Expression::integer(0) : r;
  std::vector<Expression> kept;
  for (const Expression& t : r.operands())
    if (compute_degree_impl(t, x) != d) kept.push_back(t);
  return Expression::add(std::move(kept));
}

}  // namespace

PolynomialResult<std::pair<Expression, Expression>> poly_div(const Expression& a, const Expression& b, const Symbol& x) {
  if (!is_polynomial_in_impl(a, x))
    return PolynomialError::not_polynomial(a, "dividend is not a polynomial in the given variable");
  if (!is_polynomial_in_impl(b, x))
    return PolynomialError::not_polynomial(b, "divisor is not a polynomial in the given variable");
  const std::int64_t da = degree(a, x).value_or(0);
  const std::int64_t db = degree(b, x).value_or(0);
  if (is_zero(b)) return PolynomialError(polynomial_errors::DivisionByZero{});
  if (da < db) return std::pair{Expression::integer(0), a};

  const Expression divisor = expand(b);
  const Expression lc_b = polynomial_leading_coefficient(divisor, x);
  Expression r = expand(a.simplify());
  std::vector<Expression> terms;
  const std::int64_t max_steps = std::min(saturating_add(da, kSymbolicDivisionExtraSteps), kMaxSymbolicDivisionSteps);
  bool finished = is_zero(r);
  for (std::int64_t step = 0; !finished && step < max_steps; ++step) {
    const std::int64_t dr = degree(r, x).value_or(-1);
    if (dr < db) {
      finished = true;
      break;
    }
    const Expression coefficient = step_coefficient(polynomial_leading_coefficient(r, x), lc_b);
    const Expression term =
        dr == db ? coefficient
                 : Expression::mul({coefficient, Expression::pow(Expression::symbol(x), Expression::integer(dr - db))});
    terms.push_back(term);
    // The x^dr terms of r - term·b sum to lc_r - (lc_r / lc_b)·lc_b = 0.
    r = without_degree(expand(Expression::add({r, Expression::mul({Expression::integer(-1), term, divisor})})), x, dr)
            .simplify();
    finished = is_zero(r);
  }
  if (!finished && degree(r, x).value_or(-1) >= db)
    return PolynomialError(polynomial_errors::MaxIterationsExceeded{"polynomial division", static_cast<std::size_t>(max_steps)});
  const Expression quotient = terms.empty()       ? Expression::integer(0)
                              : terms.size() == 1 ? terms[0]
                                                  : Expression::add(std::move(terms));
  if (is_zero(r)) r = Expression::integer(0);
  return std::pair{quotient.simplify(), r};
}

}  // namespace quorvane::polynomials
