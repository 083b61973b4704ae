/*
 * Splits an expression into constant factors, a numerator N and an exact polynomial denominator,
 * then divides z − a out of the denominator until it no longer vanishes at a. The number of
 * divisions is the pole order, which also sets how many Taylor coefficients of N and of the
 * reciprocal of the remaining denominator are combined. N stays symbolic unless it too reads as a
 * polynomial. An empty result sends residue() on to its other methods.
 */
#include "calculus/residues/polynomial_denominator.hpp"

#include <span>
#include <vector>

#include "calculus/derivatives/higher_order.hpp"
#include "calculus/factorial.hpp"
#include "calculus/point_substitution.hpp"
#include "calculus/residues/analytic_at.hpp"
#include "calculus/quotient.hpp"
#include "calculus/residues/gaussian_polynomial.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

bool holds(const Expression& e, const Symbol& z) { return e.count_variable_occurrences(z) > 0; }

// e read as c·N/D by its factors: those free of z, the others, and the
// product of the reciprocal ones as a polynomial.
struct PolynomialQuotient {
  std::vector<Expression> scale;
  std::vector<Expression> numerator;
  GaussianPolynomial denominator{Gaussian{1, 0}};
};

std::optional<PolynomialQuotient> read_quotient(const Expression& e, const Symbol& z) {
  PolynomialQuotient out;
  const std::span<const Expression> factors = e.is_mul() ? e.operands() : std::span<const Expression>(&e, 1);
  for (const Expression& f : factors) {
    // Tested first, so that a symbolic constant such as 1/c goes to the scale and does not fail
    // the polynomial reading.
    if (!holds(f, z)) {
      out.scale.push_back(f);
    } else if (is_reciprocal_power(f)) {
      auto p = gaussian_polynomial(positive_power(f), z);
      if (!p) return std::nullopt;
      out.denominator = multiply(out.denominator, *p);
      // Degree d takes d + 1 coefficients, hence the + 1; testing after each factor stops the
      // product before it grows further.
      if (static_cast<std::int64_t>(out.denominator.size()) > kMaxGaussianDegree + 1) return std::nullopt;
    } else {
      out.numerator.push_back(f);
    }
  }
  // The zero polynomial would leave remainder 0 at each division, and the caller's loop would not
  // end.
  if (out.denominator.empty()) return std::nullopt;
  return out;
}

// [t^k] 1/q(t) for k = 0 … count − 1, q(0) ≠ 0.
std::vector<Gaussian> reciprocal_series(const GaussianPolynomial& q, std::size_t count) {
  std::vector<Gaussian> r;
  for (std::size_t k = 0; k < count; ++k) {
    Gaussian acc = k == 0 ? Gaussian{1, 0} : Gaussian{0, 0};
    // From q·r = 1, r_k = −(Σ q_j·r_(k−j))/q_0 over j ≥ 1: q = 2 + t gives 1/2, −1/4, 1/8.
    for (std::size_t j = 1; j <= k && j < q.size(); ++j) acc = acc - q[j] * r[k - j];
    r.push_back(acc / q[0]);
  }
  return r;
}

// N⁽ʲ⁾(a)/j! for j = 0 … count − 1, N analytic at a.
std::optional<std::vector<Expression>> derivative_values(const Expression& n, const Symbol& z, const Expression& a,
                                                         std::size_t count) {
  // Needs count ≥ 1, since count − 1 is unsigned; the caller passes a pole order already known to
  // be nonzero.
  const std::vector<Expression> derivatives =
      HigherOrderDerivatives::sequence(n, z, static_cast<std::uint32_t>(count - 1));
  if (derivatives.size() < count) return std::nullopt;
  std::vector<Expression> out;
  for (std::size_t k = 0; k < count; ++k) {
    Expression value = substitute_point(derivatives[k], z, a, PointCalls::Simplified, false);
    out.push_back(simplify_multiplication(std::vector{value, reciprocal_factorial(static_cast<std::uint32_t>(k))}));
  }
  return out;
}

// [t^(m−1)] N(a + t)·R(t) with R = 1/Q(a + t) to order m: exact for a
// polynomial N, from the values of N's derivatives for another N analytic
// at a.
std::optional<Expression> coefficient_before_pole(const Expression& n, const Symbol& z, const Expression& a,
                                                  const Gaussian& point, const std::vector<Gaussian>& r) {
  const std::size_t m = r.size();
  if (auto p = gaussian_polynomial(n, z)) {
    if (p->size() * (max_bits(*p) + bits(point)) > kMaxGaussianBits) return std::nullopt;
    const GaussianPolynomial shifted_n = shifted(*p, point);
    Gaussian acc{0, 0};
    // For z²/(z − 1)² at 1, N is 1 + 2t + t² and r is {1, 0}, so the sum is 1·0 + 2·1 = 2.
    for (std::size_t j = 0; j < m && j < shifted_n.size(); ++j) acc = acc + shifted_n[j] * r[m - 1 - j];
    return gaussian_expression(acc);
  }
  if (!is_analytic_at(n, z, a)) return std::nullopt;
  auto values = derivative_values(n, z, a, m);
  if (!values) return std::nullopt;
  std::vector<Expression> terms;
  for (std::size_t j = 0; j < m; ++j)
    terms.push_back(simplify_multiplication(std::vector{(*values)[j], gaussian_expression(r[m - 1 - j])}));
  return simplify_addition(terms);
}

}  // namespace

std::optional<Expression> residue_over_polynomial(const Expression& e, const Symbol& z, const Expression& a) {
  auto point = gaussian_value(a);
  if (!point) return std::nullopt;
  auto quotient = read_quotient(e, z);
  if (!quotient) return std::nullopt;
  const Expression n = simplify_multiplication(quotient->numerator);
  GaussianPolynomial q = quotient->denominator;
  if (q.size() * (max_bits(q) + bits(*point)) > kMaxGaussianBits) return std::nullopt;
  std::size_t order = 0;
  // Terminates because q is nonzero and loses a degree each pass. The quotient of the failing
  // division is dropped, so q(a) ≠ 0 afterwards, as reciprocal_series requires. (z² + 1)² at i
  // gives order 2.
  for (;;) {
    auto [divided, remainder] = divide_by_root(q, *point);
    if (!remainder.is_zero()) break;
    q = std::move(divided);
    ++order;
  }
  if (order == 0) {
    // A nonvanishing denominator alone does not make the residue 0: exp(1/z)/(z − 1) is still
    // singular at 0.
    if (!is_analytic_at(n, z, a)) return std::nullopt;
    return Expression::integer(0);
  }
  auto c = coefficient_before_pole(n, z, a, *point, reciprocal_series(shifted(q, *point), order));
  if (!c) return std::nullopt;
  std::vector<Expression> factors = quotient->scale;
  factors.push_back(*c);
  return simplify_multiplication(factors).simplify();
}

}  // namespace quorvane::calculus
