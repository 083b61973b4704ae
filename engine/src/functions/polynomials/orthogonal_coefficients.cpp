#include "functions/polynomials/orthogonal_coefficients.hpp"

#include <utility>

#include "functions/evaluators.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/substitution/pattern_subs.hpp"

namespace quorvane::inline functions::orthogonal {

namespace {

// The members are kept as integer vectors Q_k with P_k = Q_k / d_k, so that
// no step reduces a fraction: Hermite and Chebyshev have d_k = 1, Legendre
// d_k = 2^k and Laguerre d_k = k!. In these terms every family steps by
// Q(k+1) = ((a x + b) Q(k) + c Q(k-1)) / divisor, the division exact.
struct IntegerStep {
  long a, b, c;
  unsigned long divisor;
};

IntegerStep integer_step(OrthogonalFamily family, long k) {
  switch (family) {
    // (k+1) P(k+1) = (2k+1) x P(k) - k P(k-1), times 2^(k+1).
    case OrthogonalFamily::Legendre: return {2 * (2 * k + 1), 0, -4 * k, static_cast<unsigned long>(k + 1)};
    case OrthogonalFamily::Hermite: return {2, 0, -2 * k, 1};
    // (k+1) L(k+1) = (2k+1-x) L(k) - k L(k-1), times k!.
    case OrthogonalFamily::Laguerre: return {-1, 2 * k + 1, -k * k, 1};
    case OrthogonalFamily::ChebyshevFirst:
    case OrthogonalFamily::ChebyshevSecond: return {2, 0, -1, 1};
  }
  return {0, 0, 0, 1};
}

// Q_1 = d_1 P_1.
std::vector<mpz_class> first_member(OrthogonalFamily family) {
  switch (family) {
    case OrthogonalFamily::ChebyshevFirst: return {0, 1};
    case OrthogonalFamily::Legendre:
    case OrthogonalFamily::Hermite:
    case OrthogonalFamily::ChebyshevSecond: return {0, 2};
    case OrthogonalFamily::Laguerre: return {1, -1};
  }
  return {0, 1};
}

mpz_class denominator(OrthogonalFamily family, std::uint64_t n) {
  mpz_class d = 1;
  if (family == OrthogonalFamily::Legendre) mpz_mul_2exp(d.get_mpz_t(), d.get_mpz_t(), n);
  if (family == OrthogonalFamily::Laguerre) mpz_fac_ui(d.get_mpz_t(), n);
  return d;
}

// target += factor * source, for a word-sized factor of either sign.
void add_scaled(mpz_class& target, const mpz_class& source, long factor) {
  if (factor > 0) mpz_addmul_ui(target.get_mpz_t(), source.get_mpz_t(), static_cast<unsigned long>(factor));
  if (factor < 0) mpz_submul_ui(target.get_mpz_t(), source.get_mpz_t(), static_cast<unsigned long>(-factor));
}

// Q_n, lowest degree first. The step overwrites Q(k-1) with Q(k+1) in place:
// entry i of Q(k+1) reads only entry i of Q(k-1) and entries i, i-1 of Q(k).
std::vector<mpz_class> scaled_coefficients(OrthogonalFamily family, std::uint64_t n) {
  std::vector<mpz_class> previous{1};
  if (n == 0) return previous;
  std::vector<mpz_class> current = first_member(family);
  for (std::uint64_t k = 1; k < n; ++k) {
    const IntegerStep step = integer_step(family, static_cast<long>(k));
    previous.resize(current.size() + 1);
    for (std::size_t i = 0; i < previous.size(); ++i) {
      mpz_class& next = previous[i];
      if (step.c == -1) {
        mpz_neg(next.get_mpz_t(), next.get_mpz_t());
      } else {
        mpz_mul_si(next.get_mpz_t(), next.get_mpz_t(), step.c);
      }
      if (i < current.size()) add_scaled(next, current[i], step.b);
      if (i > 0) add_scaled(next, current[i - 1], step.a);
      if (step.divisor != 1) mpz_divexact_ui(next.get_mpz_t(), next.get_mpz_t(), step.divisor);
    }
    std::swap(previous, current);
  }
  return current;
}

}  // namespace

Expression degree_expression(std::uint64_t n) {
  if (n <= static_cast<std::uint64_t>(INT64_MAX)) return Expression::integer(static_cast<std::int64_t>(n));
  mpz_class big;
  mpz_import(big.get_mpz_t(), 1, 1, sizeof(n), 0, 0, &n);
  return Expression::big_integer(big);
}

const char* family_name(OrthogonalFamily family) noexcept {
  switch (family) {
    case OrthogonalFamily::Legendre: return "legendre_p";
    case OrthogonalFamily::Hermite: return "hermite";
    case OrthogonalFamily::Laguerre: return "laguerre";
    case OrthogonalFamily::ChebyshevFirst: return "chebyshev_first";
    case OrthogonalFamily::ChebyshevSecond: return "chebyshev_second";
  }
  return "";
}

std::vector<mpq_class> orthogonal_coefficients(OrthogonalFamily family, std::uint64_t n) {
  const std::vector<mpz_class> numerators = scaled_coefficients(family, n);
  const mpz_class d = denominator(family, n);
  std::vector<mpq_class> coefficients(numerators.size());
  for (std::size_t i = 0; i < numerators.size(); ++i) {
    if (sgn(numerators[i]) == 0) continue;
    coefficients[i] = mpq_class(numerators[i], d);
    coefficients[i].canonicalize();
  }
  return coefficients;
}

Expression orthogonal_polynomial(OrthogonalFamily family, std::uint64_t n, const Symbol& variable) {
  // Powers and products of other symbol types have rules of their own: the
  // polynomial in the scalar x with the variable put in its place.
  if (!variable.is_scalar()) {
    const Symbol scalar_x = Symbol::scalar("x");
    return subs(orthogonal_polynomial(family, n, scalar_x), Expression(scalar_x), Expression(variable));
  }
  const Expression x(variable);
  if (n > evaluators::kMaxOrthogonalDegree) return Expression::function(family_name(family), {degree_expression(n), x});
  std::vector<mpq_class> coefficients = orthogonal_coefficients(family, n);
  // Each term c·x^k is already canonical (a number before a power of a
  // symbol) and no two are alike, so the canonical sum is the terms in the
  // canonical order, built once.
  std::vector<Expression> terms;
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    mpq_class& c = coefficients[k];
    if (sgn(c) == 0) continue;
    if (k == 0) {
      terms.push_back(rational_expression(c));
      continue;
    }
    Expression power = k == 1 ? x : Expression::raw_pow(x, Expression::integer(static_cast<std::int64_t>(k)));
    if (c == 1) {
      terms.push_back(std::move(power));
    } else {
      terms.push_back(Expression::raw_mul({rational_expression(c), std::move(power)}));
    }
    terms.back().mark_simplified();
  }
  if (terms.size() == 1) return std::move(terms.front());
  sort_canonical(terms);
  Expression sum = Expression::raw_add(std::move(terms));
  sum.mark_simplified();
  return sum;
}

}  // namespace quorvane::functions::orthogonal

namespace quorvane::inline functions::evaluators {

namespace {
Expression in_x(orthogonal::OrthogonalFamily family, std::uint64_t n) {
  return orthogonal::orthogonal_polynomial(family, n, Symbol::scalar("x"));
}
}  // namespace

Expression expand_hermite_symbolic(std::uint64_t n) { return in_x(orthogonal::OrthogonalFamily::Hermite, n); }
Expression expand_legendre_symbolic(std::uint64_t n) { return in_x(orthogonal::OrthogonalFamily::Legendre, n); }
Expression expand_laguerre_symbolic(std::uint64_t n) { return in_x(orthogonal::OrthogonalFamily::Laguerre, n); }
Expression expand_chebyshev_first_symbolic(std::uint64_t n) {
  return in_x(orthogonal::OrthogonalFamily::ChebyshevFirst, n);
}
Expression expand_chebyshev_second_symbolic(std::uint64_t n) {
  return in_x(orthogonal::OrthogonalFamily::ChebyshevSecond, n);
}

}  // namespace quorvane::functions::evaluators
