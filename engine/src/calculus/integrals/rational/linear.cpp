/*
 * Integrates the part of a rational function that belongs to one linear factor of the denominator.
 * integrate_linear_factor asks compute_heaviside_coefficient for A_k, with k from 1 to the
 * multiplicity, and sums the antiderivatives of A_k/(x - r)^k from power_term. The coefficient
 * comes from exact polynomial arithmetic when numerator, denominator and root are all rational,
 * and otherwise from symbolic differentiation and substitution. If one coefficient is not found,
 * no partial result is returned.
 */
#include "calculus/integrals/rational/linear.hpp"

#include "polynomials/polynomial_division.hpp"
#include "calculus/derivatives/higher_order.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/rational/dense_poly.hpp"
#include "calculus/integrals/rational/factorization.hpp"
#include "calculus/integrals/rational/substitute_variable.hpp"
#include "core/nodes.hpp"
#include "core/tree_walk.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline calculus::linear {
namespace dense = integrals::dense;
namespace {

using integrals::power;
using integrals::product;
using integrals::sum;

// cancel_written_factor compares this form with the factors of the denominator by equality, so a
// change here affects which factors it recognises.
Expression x_minus(const Expression& root, const Symbol& x) {
  return sum({Expression::symbol(x), product({Expression::integer(-1), root})});
}

// The coefficient over the rationals: D = (x - r)^j E with E(r) ≠ 0, and
// A_k is the Taylor coefficient of order j - k of N/E at r.
std::optional<Expression> exact_coefficient(const dense::QPoly& n, dense::QPoly d, const mpq_class& r, std::int64_t m,
                                            std::int64_t k) {
  if (d.empty()) return std::nullopt;
  const dense::QPoly lin = dense::linear(r);
  std::int64_t j = 0;
  // Counts the true order j of the pole, which can be below m; a coefficient for k above j is then
  // 0.
  while (sgn(dense::evaluate(d, r)) == 0) {
    if (j == m) return std::nullopt;  // a pole beyond the factor
    d = dense::divide(d, lin).first;
    ++j;
  }
  if (k > j || n.empty()) return Expression::integer(0);
  // For x/(x - 1)^2 with k = 1: j = 2, order = 1, and x = 1 + (x - 1), so the digit at index 1
  // gives A_1 = 1.
  const std::int64_t order = j - k;
  const dense::QPoly modulus = dense::power(lin, order + 1);
  auto inverse = dense::inverse_modulo(d, modulus);
  if (!inverse) return std::nullopt;
  const dense::QPoly s = dense::divide(dense::mul(n, *inverse), modulus).second;
  const auto taylor = dense::expand_in_powers_of(s, lin, order + 1);
  const dense::QPoly& c = taylor[static_cast<std::size_t>(order)];
  return rational_expression(c.empty() ? mpq_class(0) : c[0]);
}

// Substituting the root can leave undefined or infinite nodes, or 0 to a power not known to be
// positive; a value holding one of these cannot serve as a coefficient. A remaining Calculus node
// is refused too.
bool is_finite(const Expression& e) {
  return walk_tree(e, [](const Expression* node, std::vector<const Expression*>& stack) {
    if (node->is_constant(MathConstant::Undefined) || node->is_constant(MathConstant::Infinity) ||
        node->is_constant(MathConstant::NegativeInfinity) || node->is(ExprKind::Calculus) ||
        (node->is_function() && node->function_name() == "undefined"))
      return false;
    // 0 to a negative or unknown power.
    if (node->is_pow() && node->base().is_number() && node->base().number().is_exact_zero() &&
        !(node->exponent().is_number() && node->exponent().number().sign() > 0))
      return false;
    if (node->is_compound()) node->node_for_equality()->children(stack);
    return true;
  });
}

// 20! is the largest factorial that fits in a signed 64-bit integer, so n has to stay within 20.
// compute_heaviside_coefficient limits it by kMaxCoverUpDerivatives.
std::int64_t factorial(std::int64_t n) {
  std::int64_t f = 1;
  for (std::int64_t i = 2; i <= n; ++i) f *= i;
  return f;
}

// D with (x - r)^m taken out of the factors it is written with, when it
// holds that factor to at least the m-th power.
std::optional<Expression> cancel_written_factor(const Expression& d, const Expression& base, std::int64_t m) {
  std::vector<Expression> factors = d.is_mul() ? std::vector<Expression>(d.operands().begin(), d.operands().end())
                                               : std::vector<Expression>{d};
  for (Expression& f : factors) {
    const bool integer_power = f.is_pow() && f.exponent().is_integer();
    const Expression& b = integer_power ? f.base() : f;
    const std::int64_t e = integer_power ? f.exponent().integer_value() : 1;
    if (!(b == base) || e < m) continue;
    // The surplus power stays in the cofactor: a·(x - r)^3 with m = 2 leaves a·(x - r).
    f = power(b, Expression::integer(e - m));
    return product(std::move(factors));
  }
  return std::nullopt;
}

// The formula with expressions: (x - r)^m divided out of D exactly, m - k
// derivatives, the value at r.
std::optional<Expression> symbolic_coefficient(const Expression& n, const Expression& d, const Expression& root,
                                               std::int64_t m, std::int64_t k, const Symbol& x) {
  const Expression base = x_minus(root, x);
  auto cofactor = cancel_written_factor(d, base, m);
  if (!cofactor) {
    auto division = polynomial_division::polynomial_div(d, power(base, Expression::integer(m)), x);
    // A remainder means (x - r)^m does not divide D, and the cover-up formula would not hold.
    if (!division.ok() || !is_zero(division.value().second)) return std::nullopt;
    cofactor = division.value().first;
  }
  const Expression g = product({n, power(*cofactor, Expression::integer(-1))}).simplify();
  // The derivative must be taken before the root is substituted, since afterwards x is gone. With
  // m = 3 and k = 1 this is the second derivative, divided by 2! at the end.
  const Expression h = k == m ? g : HigherOrderDerivatives::compute(g, x, static_cast<std::uint32_t>(m - k));
  const Expression v = helpers::substitute_variable(h, x, root).simplify();
  if (!is_finite(v) || integrals::depends_on(v, x)) return std::nullopt;
  return product({Expression::rational(1, factorial(m - k)), v});
}

}  // namespace

Expression power_term(const Expression& a, const Expression& root, std::int64_t k, const Symbol& x) {
  const Expression base = x_minus(root, x);
  // k = 1 needs the logarithm, since 1/(k - 1) would divide by zero. For k = 3 the result is -a/2
  // · (x - r)^-2, whose derivative is a·(x - r)^-3.
  if (k == 1) return product({a, integrals::ln_abs(base)});
  return product({Expression::integer(-1), a, Expression::rational(1, k - 1), power(base, Expression::integer(1 - k))});
}

std::optional<Expression> compute_heaviside_coefficient(const Expression& numerator, const Expression& denominator,
                                                        const Expression& root, std::int64_t multiplicity,
                                                        std::int64_t k, const Symbol& x) {
  if (k < 1 || k > multiplicity || multiplicity - k > kMaxCoverUpDerivatives) return std::nullopt;
  auto n = integrals::read_rational_poly(numerator, x);
  auto d = integrals::read_rational_poly(denominator, x);
  auto r = exact_value(root);
  // When all three are rational the exact result is final, and a refusal there does not fall back
  // to the symbolic route.
  if (n && d && r) return exact_coefficient(*n, std::move(*d), *r, multiplicity, k);
  return symbolic_coefficient(numerator, denominator, root, multiplicity, k, x);
}

std::optional<Expression> integrate_linear_factor(const Expression& numerator, const Expression& denominator,
                                                  const Expression& root, std::int64_t multiplicity,
                                                  const Symbol& x) {
  if (multiplicity <= 0) return Expression::integer(0);
  if (multiplicity > kMaxLinearMultiplicity) return std::nullopt;
  Expression acc = Expression::integer(0);
  for (std::int64_t k = 1; k <= multiplicity; ++k) {
    auto a = compute_heaviside_coefficient(numerator, denominator, root, multiplicity, k, x);
    if (!a) return std::nullopt;
    acc = sum({acc, power_term(*a, root, k, x)});
  }
  return acc;
}

}  // namespace quorvane::calculus::linear
