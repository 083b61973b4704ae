#include "calculus/integrals/risch/rational.hpp"

#include "polynomials/polynomial_gcd.hpp"
#include "polynomials/polynomial_division.hpp"
#include "calculus/derivatives/derivative.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/rational/dense_poly.hpp"
#include "calculus/integrals/rational/factorization.hpp"
#include "core/deep_walk.hpp"
#include "core/nodes.hpp"
#include "core/tree_walk.hpp"
#include "simplify/expand/expand.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline calculus::risch::rational {
namespace {

namespace dense = integrals::dense;
using dense::QPoly;
using integrals::depends_on;
using integrals::poly_expression;
using integrals::power;
using integrals::product;
using integrals::sum;
using integrals::unevaluated;

Expression quotient(const Expression& n, const Expression& d) { return product({n, power(d, Expression::integer(-1))}); }

// R(z) = res_x(f, a - z f') by interpolation at z = 0 … deg f.
QPoly rothstein_trager_resultant(const QPoly& a, const QPoly& f) {
  const QPoly df = dense::derivative(f);
  const std::int64_t n = dense::degree(f);
  std::vector<mpq_class> zs, values;
  for (std::int64_t j = 0; j <= n; ++j) {
    const mpq_class z = j;
    const QPoly g = dense::sub(a, dense::scale(df, z));
    zs.push_back(z);
    values.push_back(g.empty() ? mpq_class(0) : dense::resultant(f, g));
  }
  // Lagrange interpolation through (z_j, R(z_j)).
  QPoly r;
  for (std::size_t j = 0; j < zs.size(); ++j) {
    if (sgn(values[j]) == 0) continue;
    QPoly basis{mpq_class(1)};
    mpq_class denominator = 1;
    for (std::size_t k = 0; k < zs.size(); ++k) {
      if (k == j) continue;
      basis = dense::mul(basis, dense::linear(zs[k]));
      denominator *= zs[j] - zs[k];
    }
    r = dense::add(r, dense::scale(basis, values[j] / denominator));
  }
  return r;
}

// Adds the term c·ln|g| and takes c·g'/g out of rest/d.
void add_term(const mpq_class& c, const QPoly& g, const QPoly& d, QPoly& rest, const Symbol& x,
              std::vector<std::pair<Expression, Expression>>& terms) {
  terms.emplace_back(rational_expression(c), poly_expression(g, x));
  rest = dense::sub(rest, dense::scale(dense::mul(dense::derivative(g), dense::divide(d, g).first), c));
}

// The Rothstein–Trager terms of a/g over a square-free g: c·ln|gcd(g, a - c g')|
// for each rational root c of res_x(g, a - z g').
void rothstein_trager(const QPoly& a, const QPoly& g, const QPoly& d, QPoly& rest, const Symbol& x,
                      std::vector<std::pair<Expression, Expression>>& terms) {
  if (a.empty() || dense::degree(g) > kMaxRothsteinTragerDegree) return;
  const QPoly r = rothstein_trager_resultant(a, g);
  if (r.empty()) return;
  auto roots = dense::rational_roots(r);
  if (!roots) return;
  const QPoly dg = dense::derivative(g);
  for (const mpq_class& c : *roots) {
    if (sgn(c) == 0) continue;
    const QPoly h = dense::gcd(g, dense::sub(a, dense::scale(dg, c)));
    if (dense::degree(h) >= 1) add_term(c, h, d, rest, x, terms);
  }
}

// The logarithmic terms with rational coefficients of a/f over a
// square-free f: its linear factors give their residues, a quadratic
// factor Q whose numerator is c·Q' gives c·ln|Q|, and what stays without
// rational roots takes the Rothstein–Trager terms.
void logarithmic_terms(const QPoly& a, const QPoly& f, const QPoly& d, QPoly& rest, const Symbol& x,
                       std::vector<std::pair<Expression, Expression>>& terms) {
  if (a.empty()) return;
  std::vector<QPoly> pieces;
  QPoly residual = f;
  if (auto roots = dense::rational_roots(f)) {
    for (const mpq_class& r : *roots) {
      pieces.push_back(dense::linear(r));
      residual = dense::divide(residual, pieces.back()).first;
    }
  }
  if (dense::degree(residual) > 0) pieces.push_back(dense::monic(residual));
  for (const QPoly& g : pieces) {
    auto numerators = integrals::partial_fraction_numerators(a, f, {g, 1});
    if (!numerators || numerators->front().empty()) continue;
    const QPoly& ag = numerators->front();
    if (dense::degree(g) == 1) {
      add_term(ag[0], g, d, rest, x, terms);
    } else if (dense::degree(g) == 2) {
      // B x + C = (B/2)(2x + b) exactly when C = B b/2.
      const mpq_class B = ag.size() > 1 ? ag[1] : mpq_class(0);
      if (sgn(B) != 0 && ag[0] == B * g[1] / 2) add_term(B / 2, g, d, rest, x, terms);
    } else {
      rothstein_trager(ag, g, d, rest, x, terms);
    }
  }
}

// r/(c·x^k) for deg r < k, k >= 2, term by term: r_i/c·x^(i−k+1)/(i−k+1),
// and the coefficient of ln|x| for i = k − 1.
void integrate_over_monomial(const QPoly& r, const QPoly& d, const Symbol& x, RationalIntegral& out) {
  const std::int64_t k = dense::degree(d);
  const mpq_class& c = d.back();
  std::vector<Expression> terms{out.polynomial_part};
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(r.size()); ++i) {
    if (sgn(r[static_cast<std::size_t>(i)]) == 0) continue;
    const mpq_class a = r[static_cast<std::size_t>(i)] / c;
    const std::int64_t e = i - k + 1;
    if (e == 0) {
      out.logarithmic_terms.emplace_back(rational_expression(a), Expression::symbol(x));
    } else {
      terms.push_back(product({rational_expression(a / e), power(Expression::symbol(x), Expression::integer(e))}));
    }
  }
  out.polynomial_part = sum(std::move(terms));
}

bool is_monomial(const QPoly& d) {
  for (std::size_t i = 0; i + 1 < d.size(); ++i)
    if (sgn(d[i]) != 0) return false;
  return true;
}

// The largest k with x^(−k) written in e, when every negative power in e
// is a power of x itself; none otherwise.
std::optional<std::int64_t> negative_power_of_variable(const Expression& e, const Symbol& x) {
  std::int64_t k = 0;
  bool other = false;
  walk_tree(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
    if (node->is_pow() && node->exponent().is_integer() && node->exponent().integer_value() < 0) {
      if (!node->base().is_symbol(x) || node->exponent().integer_value() < -kMaxRationalDegree) other = true;
      else k = std::max(k, -node->exponent().integer_value());
    }
    if (node->is_compound()) node->node_for_equality()->children(stack);
    return !other;
  });
  if (other) return std::nullopt;
  return k;
}

// The dense route: n and d polynomials over the rationals within bounds.
RationalIntegral integrate_dense(const Expression& d_expr, const QPoly& n, const QPoly& d, const Symbol& x) {
  auto [q, r] = dense::divide(n, d);
  RationalIntegral out{integrate_polynomial(poly_expression(q, x), x), {}, std::nullopt, x};
  if (r.empty()) return out;
  if (dense::degree(d) >= 2 && is_monomial(d)) {
    integrate_over_monomial(r, d, x, out);
    return out;
  }
  const QPoly dd = dense::derivative(d);
  // Square-free d with r = c·d': the single term c·ln|d|.
  if (dense::degree(dense::gcd(d, dd)) == 0) {
    auto [c, rem] = dense::divide(r, dd);
    if (rem.empty() && dense::degree(c) == 0) {
      out.logarithmic_terms.emplace_back(rational_expression(c[0]), d_expr);
      return out;
    }
  }
  if (dense::degree(d) < 1) {
    out.remaining_integrand = quotient(poly_expression(r, x), poly_expression(d, x));
    return out;
  }
  QPoly rest = r;
  for (const auto& part : dense::square_free_decomposition(d)) {
    const integrals::ExactFactor factor{part.factor, part.multiplicity};
    auto numerators = integrals::partial_fraction_numerators(r, d, factor);
    if (!numerators) continue;
    logarithmic_terms(numerators->front(), part.factor, d, rest, x, out.logarithmic_terms);
  }
  if (!rest.empty()) {
    const QPoly g = dense::gcd(rest, d);
    out.remaining_integrand =
        quotient(poly_expression(dense::divide(rest, g).first, x), poly_expression(dense::divide(d, g).first, x));
  }
  return out;
}

}  // namespace

namespace {

RationalIntegral integrate_on_this_stack(const Expression& n, const Expression& d, const Symbol& x) {
  if (is_zero(d)) return {Expression::undefined(), {}, std::nullopt, x};
  if (is_zero(n)) return {Expression::integer(0), {}, std::nullopt, x};
  auto dn = integrals::read_rational_poly(n, x);
  auto dd = integrals::read_rational_poly(d, x);
  if (dn && dd && !dd->empty()) return integrate_dense(d, *dn, *dd, x);
  // Negative powers of x: n·x^k over d·x^k, multiplied out, for the
  // largest such k in either.
  const auto kn = negative_power_of_variable(n, x), kd = negative_power_of_variable(d, x);
  if (kn && kd && (*kn > 0 || *kd > 0)) {
    const Expression shift = power(Expression::symbol(x), Expression::integer(std::max(*kn, *kd)));
    const Expression n2 = expand(product({n, shift})), d2 = expand(product({d, shift}));
    auto pn = integrals::read_rational_poly(n2, x);
    auto pd = integrals::read_rational_poly(d2, x);
    if (pn && pd && !pd->empty()) return integrate_dense(poly_expression(*pd, x), *pn, *pd, x);
  }
  // Beyond the bounds, or no polynomial in x: n/d stays whole.
  if (!integrals::written_degree(n, x) || !integrals::written_degree(d, x)) return {Expression::integer(0), {}, quotient(n, d), x};
  auto division = polynomial_division::polynomial_div(n, d, x);
  if (!division.ok()) return {Expression::integer(0), {}, quotient(n, d), x};
  const auto& [q, r] = division.value();
  RationalIntegral out{integrate_polynomial(q, x), {}, std::nullopt, x};
  if (is_zero(r)) return out;
  out.logarithmic_terms = extract_logarithmic_terms(r, d, x);
  if (out.logarithmic_terms.empty()) out.remaining_integrand = quotient(r, d);
  return out;
}

}  // namespace

RationalIntegral integrate_rational(const Expression& n, const Expression& d, const Symbol& x) {
  // The readings recurse over both operands.
  const Expression& deeper = n.depth() > d.depth() ? n : d;
  return walk_on_fitting_stack(deeper, [&] { return integrate_on_this_stack(n, d, x); });
}

Expression assemble_integral(const RationalIntegral& ri) {
  std::vector<Expression> terms{ri.polynomial_part};
  for (const auto& [c, q] : ri.logarithmic_terms) terms.push_back(product({c, integrals::ln_abs(q)}));
  if (ri.remaining_integrand)
    terms.push_back(Expression::function("integrate", {*ri.remaining_integrand, Expression::symbol(ri.variable)}));
  return sum(std::move(terms));
}

Expression integrate_polynomial(const Expression& p, const Symbol& x) {
  const Expression var = Expression::symbol(x);
  switch (p.kind()) {
    case ExprKind::Number: return product({p, var});
    case ExprKind::Symbol:
      if (p.is_symbol(x)) return product({Expression::rational(1, 2), power(var, Expression::integer(2))});
      return unevaluated(p, x);
    case ExprKind::Add: {
      std::vector<Expression> parts;
      for (const Expression& t : p.operands()) parts.push_back(integrate_polynomial(t, x));
      return sum(std::move(parts));
    }
    case ExprKind::Mul: {
      std::vector<Expression> with_x, without_x;
      for (const Expression& f : p.operands()) (depends_on(f, x) ? with_x : without_x).push_back(f);
      if (with_x.empty()) return product({product(without_x), var});
      if (with_x.size() > 1) return unevaluated(p, x);
      const Expression integral = integrate_polynomial(with_x[0], x);
      if (without_x.empty()) return integral;
      return product({product(without_x), integral});
    }
    case ExprKind::Pow:
      if (p.base().is_symbol(x) && p.exponent().is_number()) {
        const Expression s = sum({p.exponent(), Expression::integer(1)});
        if (is_zero(s)) return integrals::ln_abs(var);
        return product({power(s, Expression::integer(-1)), power(var, s)});
      }
      return unevaluated(p, x);
    default: return unevaluated(p, x);
  }
}

Expression divide_polynomials(const Expression& a, const Expression& b, const Symbol& x) {
  if (is_zero(b)) return Expression::undefined();
  if (is_zero(a)) return Expression::integer(0);
  if (is_one(b)) return a;
  auto division = polynomial_division::polynomial_div(a, b, x);
  if (division.ok() && is_zero(division.value().second)) return division.value().first;
  return quotient(a, b);
}

std::vector<std::pair<Expression, Expression>> extract_logarithmic_terms(const Expression& n, const Expression& d,
                                                                         const Symbol& x) {
  if (is_one(d) || is_zero(n)) return {};
  const Expression dd = derivative(d, x).simplify();
  if (is_zero(dd)) return {};
  auto pn = integrals::read_rational_poly(d, x);
  auto pd = integrals::read_rational_poly(dd, x);
  if (pn && pd) {
    // The exact square-free test over the rationals.
    if (dense::degree(dense::gcd(*pn, *pd)) != 0) return {};
  } else {
    auto g = univariate_gcd(d, dd, x);
    if (!g.ok() || !is_one(g.value())) return {};
  }
  const Expression c = divide_polynomials(n, dd, x);
  if (depends_on(c, x)) return {};
  return {{c, d}};
}

}  // namespace quorvane::calculus::risch::rational
