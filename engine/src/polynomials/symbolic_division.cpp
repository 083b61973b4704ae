#include "polynomials/symbolic_division.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <unordered_set>

#include "polynomials/classification.hpp"
#include "polynomials/degree_cache.hpp"
#include "polynomials/properties.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/term_reader.hpp"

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

// The cost of a monomial term in x in units of work (kTermWork, and one
// per 64-bit word of its numbers): free of x, x^k, or a product whose flat
// factors are free of x but one such power. None for any other term.
std::optional<std::uint64_t> monomial_work(const Expression& t, const Symbol& x) {
  const auto power_of_x = [&](const Expression& f) {
    return f.is_symbol(x) || (f.is_pow() && f.base().is_symbol(x) && f.exponent().is_integer());
  };
  const auto words = [](const Expression& f) -> std::uint64_t {
    if (f.is_big_integer()) return mpz_size(f.big_integer_value().get_mpz_t());
    if (f.is_rational()) return mpz_size(f.rational_value().get_num_mpz_t()) + mpz_size(f.rational_value().get_den_mpz_t());
    return 0;
  };
  std::uint64_t work = kTermWork;
  int powers = 0;
  for (const Expression& f : flat_factors(t)) {
    if (power_of_x(f)) {
      ++powers;
    } else if (f.count_variable_occurrences(x) != 0) {
      return std::nullopt;
    }
    work += words(f);
  }
  if (powers > 1) return std::nullopt;
  return work;
}

std::span<const Expression> terms_of(const Expression& r) { return r.is_add() ? r.operands() : std::span(&r, 1); }

// The cost of one step on r: the work of its terms when each is a monomial
// in x. None otherwise: the division takes the terms of the top degree as
// its leading term, and a term that multiplies out to several degrees (a
// product of sums that expansion left whole past its bound) would be taken
// whole at its top degree.
std::optional<std::uint64_t> expanded_work(const Expression& r, const Symbol& x) {
  std::uint64_t work = 0;
  for (const Expression& t : terms_of(r)) {
    const std::optional<std::uint64_t> one = monomial_work(t, x);
    if (!one) return std::nullopt;
    work += *one;
  }
  return work;
}

// The number of distinct degrees in x among the terms of an expanded r.
std::size_t distinct_degrees(const Expression& r, const Symbol& x) {
  std::unordered_set<std::int64_t> degrees;
  for (const Expression& t : terms_of(r)) degrees.insert(compute_degree_impl(t, x).value_or(0));
  return degrees.size();
}

// Whether dividing the expanded r by the expanded divisor of degree db
// takes more than max_steps steps. Each step adds one term to the
// quotient, and a finished division has r = q·b + rest with rest below
// degree db, so r has at most steps·D(b) + db distinct degrees, D(b) those
// of the divisor.
bool needs_more_steps(const Expression& r, const Expression& divisor, std::int64_t db, const Symbol& x,
                      std::int64_t max_steps) {
  const auto spread = static_cast<std::int64_t>(distinct_degrees(divisor, x));
  const auto degrees = static_cast<std::int64_t>(distinct_degrees(r, x));
  return degrees - db > max_steps * spread;
}

PolynomialError too_many_steps(std::int64_t max_steps) {
  return PolynomialError(polynomial_errors::MaxIterationsExceeded{"polynomial division", static_cast<std::size_t>(max_steps)});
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
  const std::int64_t max_steps = std::min(saturating_add(da, kSymbolicDivisionExtraSteps), kMaxSymbolicDivisionSteps);
  const std::optional<std::uint64_t> divisor_work = expanded_work(divisor, x);
  Expression r = expand(a.simplify());
  std::optional<std::uint64_t> step_work = expanded_work(r, x);
  if (!divisor_work || !step_work || needs_more_steps(r, divisor, db, x, max_steps)) return too_many_steps(max_steps);
  std::uint64_t work = 0;
  std::vector<Expression> terms;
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
    work += *step_work + *divisor_work;
    if (work > kMaxSymbolicDivisionWork) return too_many_steps(max_steps);
    terms.push_back(term);
    // The x^dr terms of r - term·b sum to lc_r - (lc_r / lc_b)·lc_b = 0.
    r = without_degree(expand(Expression::add({r, Expression::mul({Expression::integer(-1), term, divisor})})), x, dr)
            .simplify();
    step_work = expanded_work(r, x);
    if (!step_work) return too_many_steps(max_steps);
    finished = is_zero(r);
  }
  if (!finished && degree(r, x).value_or(-1) >= db) return too_many_steps(max_steps);
  const Expression quotient = terms.empty()       ? Expression::integer(0)
                              : terms.size() == 1 ? terms[0]
                                                  : Expression::add(std::move(terms));
  if (is_zero(r)) r = Expression::integer(0);
  return std::pair{quotient.simplify(), r};
}

}  // namespace quorvane::polynomials
