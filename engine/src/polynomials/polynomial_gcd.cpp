#include "polynomials/polynomial_gcd.hpp"

#include <utility>

#include <gmpxx.h>

#include "polynomials/polynomial_division.hpp"
#include "core/gcd.hpp"
#include "core/whole_numbers.hpp"
#include "polynomials/poly.hpp"
#include "polynomials/poly_division.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline polynomials {

namespace {

PolynomialError failed(const MathError& e) { return PolynomialError::gcd_failed(e.fmt_debug()); }

Expression over(const Expression& a, const Expression& g) {
  return Expression::mul({a, Expression::pow(g, Expression::integer(-1))});
}

// a / g exactly where a and g are polynomials (or numbers) that divide,
// else the canonical a·g^-1.
Expression cofactor(const Expression& a, const Expression& g) {
  if (auto q = exact_quotient(a, g)) return *q;
  return over(a, g);
}

CofactorTriple triple_with(const Expression& g, const Expression& a, const Expression& b) {
  if (is_zero(g)) return {g, a, b};
  return {g, cofactor(a, g), cofactor(b, g)};
}

struct IntPolyPair {
  BigIntPoly p, q;
};
// Both operands as integer polynomials in x, their coefficients of any size.
std::optional<IntPolyPair> int_polynomials(const Expression& p, const Expression& q, const Symbol& x) {
  auto pp = BigIntPoly::try_from_expression(p, x);
  auto pq = pp ? BigIntPoly::try_from_expression(q, x) : std::nullopt;
  if (!pq) return std::nullopt;
  return IntPolyPair{std::move(*pp), std::move(*pq)};
}

// A gcd of the core as polynomial_gcd gives it: 1 for operands that are
// not polynomials; a bound that refused the work is the error naming it.
PolynomialResult<Expression> gcd_result(Result<Expression, GcdRefusal> g) {
  if (g) return std::move(g).value();
  if (!g.error().bound.empty()) return PolynomialError::gcd_failed(g.error().bound);
  return Expression::integer(1);
}

PolynomialResult<Expression> general_gcd(const Expression& a, const Expression& b) { return gcd_result(checked_gcd(a, b)); }

}  // namespace

PolynomialResult<Expression> polynomial_gcd(const Expression& a, const Expression& b) {
  if (auto g = whole_number_gcd(a, b)) return std::move(*g);
  // Integer polynomials as written, neither zero once read: the short cuts
  // below would give what the dense gcd gives, after simplifying both.
  if (auto g = written_integer_gcd(a, b)) return gcd_result(std::move(*g));
  if (is_zero(a)) return b;
  if (is_zero(b)) return a;
  if (is_one(a) || is_one(b)) return Expression::integer(1);
  if (a.is_symbol() && b.is_symbol()) return a == b ? a : Expression::integer(1);
  return general_gcd(a, b);
}

PolynomialResult<Expression> univariate_gcd(const Expression& p, const Expression& q, const Symbol& x) {
  auto polys = int_polynomials(p, q, x);
  if (!polys) return general_gcd(p, q);
  auto g = poly_gcd(polys->p, polys->q);
  if (!g) return failed(g.error());
  return g.value().to_expression(x);
}

PolynomialResult<CofactorTriple> univariate_gcd_modular(const Expression& p, const Expression& q, const Symbol& x) {
  auto polys = int_polynomials(p, q, x);
  if (!polys) {
    auto g = general_gcd(p, q);
    if (!g) return std::move(g).error();
    return triple_with(g.value(), p, q);
  }
  auto g = poly_gcd(polys->p, polys->q);
  if (!g) return failed(g.error());
  const BigIntPoly& G = g.value();
  // G is primitive and divides both over the rationals, so it divides both
  // exactly over the integers; a failure here is an overflow.
  auto qp = div_rem(polys->p, G);
  auto qq = div_rem(polys->q, G);
  if (!qp || !qq || !qp.value().second.is_zero() || !qq.value().second.is_zero()) {
    return PolynomialError(polynomial_errors::NumericOverflow{"polynomial cofactors"});
  }
  return CofactorTriple{G.to_expression(x), qp.value().first.to_expression(x), qq.value().first.to_expression(x)};
}

Expression symbolic_gcd_euclidean(const Expression& a, const Expression& b, const Symbol& x) {
  Expression A = a, B = b;
  for (int round = 0; round < kSymbolicGcdRounds; ++round) {
    if (is_zero(B)) {
      if (A.is_integer() && A.integer_value() < 0) return Expression::big_integer(-A.number().to_mpz());
      return A;
    }
    auto r = polynomial_division::polynomial_rem(A, B, x);
    if (!r) break;
    A = std::exchange(B, std::move(r).value());
  }
  return gcd(a, b);
}

CofactorTriple cofactors(const Expression& a, const Expression& b) { return triple_with(gcd(a, b), a, b); }

PolynomialResult<CofactorTriple> polynomial_cofactors(const Expression& a, const Expression& b) {
  auto g = polynomial_gcd(a, b);
  if (!g) return std::move(g).error();
  return triple_with(g.value(), a, b);
}

PolynomialResult<Expression> polynomial_lcm(const Expression& a, const Expression& b) {
  if (auto l = whole_number_lcm(a, b)) return std::move(*l);
  auto g = polynomial_gcd(a, b);
  if (!g) return std::move(g).error();
  if (is_zero(g.value())) return Expression::integer(0);
  const Expression product = Expression::mul({a, b});
  if (is_zero(a) || is_zero(b)) return Expression::integer(0);
  if (auto q = exact_quotient(product, g.value())) return *q;
  // A product past the bounds of the exact reading still divides through
  // its first factor: a·b / g = (a / g)·b.
  if (auto q = exact_quotient(a, g.value())) return expand(Expression::mul({*q, b}));
  const std::vector<Symbol> vars = common_variables(a, b);
  if (vars.empty()) return product.simplify();
  auto qr = polynomial_division::polynomial_div(product, g.value(), vars[0]);
  if (!qr) return Expression::undefined();
  return qr.value().first;
}

}  // namespace quorvane::polynomials
