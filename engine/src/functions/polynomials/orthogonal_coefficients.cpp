#include "functions/polynomials/orthogonal_coefficients.hpp"

#include "functions/evaluators.hpp"

namespace quorvane::polynomials {

namespace {
struct Step {
  mpq_class a, b, c;  // P(k+1) = (a x + b) P(k) + c P(k-1)
};

mpq_class fraction(long num, long den) {
  mpq_class q(num, den);
  q.canonicalize();
  return q;
}

Step recurrence_step(OrthogonalFamily family, long k) {
  switch (family) {
    case OrthogonalFamily::Legendre: return {fraction(2 * k + 1, k + 1), 0, fraction(-k, k + 1)};
    case OrthogonalFamily::Hermite: return {2, 0, -2 * k};
    case OrthogonalFamily::Laguerre: return {fraction(-1, k + 1), fraction(2 * k + 1, k + 1), fraction(-k, k + 1)};
    case OrthogonalFamily::ChebyshevFirst:
    case OrthogonalFamily::ChebyshevSecond: return {2, 0, -1};
  }
  return {0, 0, 0};
}

std::vector<mpq_class> first_member(OrthogonalFamily family) {
  switch (family) {
    case OrthogonalFamily::Legendre:
    case OrthogonalFamily::ChebyshevFirst: return {0, 1};
    case OrthogonalFamily::Hermite:
    case OrthogonalFamily::ChebyshevSecond: return {0, 2};
    case OrthogonalFamily::Laguerre: return {1, -1};
  }
  return {0, 1};
}

Expression coefficient_expression(const mpq_class& c) {
  if (c.get_den() == 1) return Expression::big_integer(c.get_num());
  return Expression::big_rational(c);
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
  std::vector<mpq_class> previous{1};
  if (n == 0) return previous;
  std::vector<mpq_class> current = first_member(family);
  for (std::uint64_t k = 1; k < n; ++k) {
    const Step step = recurrence_step(family, static_cast<long>(k));
    std::vector<mpq_class> next(current.size() + 1);
    for (std::size_t i = 0; i < current.size(); ++i) {
      if (sgn(current[i]) == 0) continue;
      next[i + 1] += step.a * current[i];
      if (sgn(step.b) != 0) next[i] += step.b * current[i];
    }
    for (std::size_t i = 0; i < previous.size(); ++i) {
      if (sgn(previous[i]) != 0) next[i] += step.c * previous[i];
    }
    previous = std::move(current);
    current = std::move(next);
  }
  return current;
}

Expression orthogonal_polynomial(OrthogonalFamily family, std::uint64_t n, const Symbol& variable) {
  const Expression x(variable);
  if (n > evaluators::kMaxOrthogonalDegree) return Expression::function(family_name(family), {degree_expression(n), x});
  const std::vector<mpq_class> coefficients = orthogonal_coefficients(family, n);
  std::vector<Expression> terms;
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    const mpq_class& c = coefficients[k];
    if (sgn(c) == 0) continue;
    if (k == 0) {
      terms.push_back(coefficient_expression(c));
      continue;
    }
    Expression power = k == 1 ? x : Expression::pow(x, Expression::integer(static_cast<std::int64_t>(k)));
    terms.push_back(c == 1 ? std::move(power) : Expression::mul({coefficient_expression(c), std::move(power)}));
  }
  if (terms.size() == 1) return terms.front();
  return Expression::add(std::move(terms)).simplify();
}

}  // namespace quorvane::polynomials

namespace quorvane::evaluators {

namespace {
Expression in_x(polynomials::OrthogonalFamily family, std::uint64_t n) {
  return polynomials::orthogonal_polynomial(family, n, Symbol::scalar("x"));
}
}  // namespace

Expression expand_hermite_symbolic(std::uint64_t n) { return in_x(polynomials::OrthogonalFamily::Hermite, n); }
Expression expand_legendre_symbolic(std::uint64_t n) { return in_x(polynomials::OrthogonalFamily::Legendre, n); }
Expression expand_laguerre_symbolic(std::uint64_t n) { return in_x(polynomials::OrthogonalFamily::Laguerre, n); }
Expression expand_chebyshev_first_symbolic(std::uint64_t n) {
  return in_x(polynomials::OrthogonalFamily::ChebyshevFirst, n);
}
Expression expand_chebyshev_second_symbolic(std::uint64_t n) {
  return in_x(polynomials::OrthogonalFamily::ChebyshevSecond, n);
}

}  // namespace quorvane::evaluators
