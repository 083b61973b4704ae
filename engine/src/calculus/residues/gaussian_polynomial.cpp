/*
 * Reads expressions as exact complex rationals or as polynomials in z with such coefficients, and
 * does the arithmetic on them. A polynomial stores the coefficient of z^k at index k, with no zero
 * at the top, so the zero polynomial is the empty list. Readers return nothing when a part does
 * not fit or a degree or size bound is passed. Division by a root is the basic step from which the
 * expansion around a point is built.
 */
#include "calculus/residues/gaussian_polynomial.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/expression_data.hpp"
#include "core/gmp_from_double.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

// Restores the rule that the last coefficient is nonzero, on which degree_of and the loop in
// shifted depend.
void trim(GaussianPolynomial& p) {
  while (!p.empty() && p.back().is_zero()) p.pop_back();
}

// Leading terms may cancel: z plus 1 − z gives {1, 0}, trimmed to {1}.
GaussianPolynomial add(GaussianPolynomial p, const GaussianPolynomial& q) {
  if (p.size() < q.size()) p.resize(q.size());
  for (std::size_t k = 0; k < q.size(); ++k) p[k] = p[k] + q[k];
  trim(p);
  return p;
}

std::optional<std::int64_t> bounded_exponent(const Expression& exponent) {
  if (!exponent.is_integer()) return std::nullopt;
  const std::int64_t n = exponent.integer_value();
  if (n < -kMaxGaussianDegree || n > kMaxGaussianDegree) return std::nullopt;
  return n;
}

// Needs n ≥ 0; n = 0 returns one. It takes n multiplications, which the callers keep small through
// bounded_exponent.
template <class T, class Multiply>
T power(const T& base, std::int64_t n, T one, Multiply multiply) {
  T result = std::move(one);
  for (std::int64_t k = 0; k < n; ++k) result = multiply(result, base);
  return result;
}

Gaussian one() { return {1, 0}; }

// The zero polynomial counts as degree 0, which also keeps the unsigned subtraction from wrapping.
std::size_t degree_of(const GaussianPolynomial& p) { return p.empty() ? 0 : p.size() - 1; }

}  // namespace

std::size_t bits(const Gaussian& g) { return rational_bits(g.re) + rational_bits(g.im); }

std::size_t max_bits(const GaussianPolynomial& p) {
  std::size_t most = 0;
  for (const Gaussian& c : p) most = std::max(most, bits(c));
  return most;
}

std::optional<Gaussian> gaussian_value(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: {
      // A whole Float (the solvers' −1.0·i) is taken at its value; any other
      // Float may stand for a nearby root and is not read.
      if (e.is_float()) {
        const double v = e.float_value();
        // Above 2^53 doubles lie more than 1 apart, so being whole says nothing there. 3.0 is read
        // and 0.5 is not. The finite test also comes before the conversion that is dereferenced
        // below.
        if (!std::isfinite(v) || std::trunc(v) != v || std::fabs(v) > 0x1p53) return std::nullopt;
        return Gaussian{*mpq_from_double(v), 0};
      }
      auto q = exact_value(e);
      if (!q) return std::nullopt;
      return Gaussian{*q, 0};
    }
    case ExprKind::Constant:
      if (e.constant() == MathConstant::I) return Gaussian{0, 1};
      return std::nullopt;
    case ExprKind::Complex: {
      auto re = gaussian_value(e.complex_data().real);
      auto im = gaussian_value(e.complex_data().imag);
      if (!re || !im) return std::nullopt;
      // Built by arithmetic rather than by filling the two fields, since either part may itself
      // read as a complex value.
      return *re + *im * Gaussian{0, 1};
    }
    case ExprKind::Add:
    case ExprKind::Mul: {
      const bool sum = e.is_add();
      Gaussian acc = sum ? Gaussian{0, 0} : one();
      for (const Expression& item : e.operands()) {
        auto v = gaussian_value(item);
        if (!v) return std::nullopt;
        acc = sum ? acc + *v : acc * *v;
      }
      return acc;
    }
    case ExprKind::Pow: {
      auto n = bounded_exponent(e.exponent());
      auto base = gaussian_value(e.base());
      // The size of the result is estimated before any multiplication: a base of 40 bits to the
      // power 10 counts as 400.
      if (!n || !base || bits(*base) * static_cast<std::size_t>(std::abs(*n)) > kMaxGaussianBits) return std::nullopt;
      if (*n < 0) {
        if (base->is_zero()) return std::nullopt;
        // Inverting first leaves a positive power: (2i)^(−2) becomes (−i/2)², which is −1/4. Zero
        // has been refused above, and 0^0 yields 1.
        base = one() / *base;
      }
      return power(*base, *n < 0 ? -*n : *n, one(), [](const Gaussian& a, const Gaussian& b) { return a * b; });
    }
    default: return std::nullopt;
  }
}

std::optional<GaussianPolynomial> gaussian_polynomial(const Expression& e, const Symbol& z) {
  if (e.is_symbol(z)) return GaussianPolynomial{{0, 0}, one()};
  if (e.is_add() || e.is_mul()) {
    // The neutral starts: the empty list is zero for a sum, {1} is one for a product.
    GaussianPolynomial acc = e.is_add() ? GaussianPolynomial{} : GaussianPolynomial{one()};
    for (const Expression& item : e.operands()) {
      auto p = gaussian_polynomial(item, z);
      if (!p) return std::nullopt;
      acc = e.is_add() ? add(std::move(acc), *p) : multiply(acc, *p);
      // Checked after each operand, so a long product stops as soon as its degree passes the
      // bound.
      if (static_cast<std::int64_t>(degree_of(acc)) > kMaxGaussianDegree) return std::nullopt;
    }
    return acc;
  }
  // Powers free of z fall through to gaussian_value, which does accept negative exponents, so
  // 2^(−1) is a valid coefficient while z^(−1) is refused.
  if (e.is_pow() && e.count_variable_occurrences(z) > 0) {
    auto n = bounded_exponent(e.exponent());
    if (!n || *n < 0) return std::nullopt;
    auto base = gaussian_polynomial(e.base(), z);
    // Degrees multiply under a power: (z² + 1)³ is judged as degree 6 before it is expanded.
    if (!base || static_cast<std::int64_t>(degree_of(*base)) * *n > kMaxGaussianDegree ||
        max_bits(*base) * static_cast<std::size_t>(*n) > kMaxGaussianBits)
      return std::nullopt;
    return power(*base, *n, GaussianPolynomial{one()}, multiply);
  }
  auto constant = gaussian_value(e);
  if (!constant) return std::nullopt;
  GaussianPolynomial p{*constant};
  // A constant 0 becomes the empty list.
  trim(p);
  return p;
}

Expression gaussian_expression(const Gaussian& g) {
  Expression im = simplify_multiplication(std::vector{rational_expression(g.im), Expression::i()});
  return simplify_addition(std::vector{rational_expression(g.re), im}).simplify();
}

// Horner's scheme from the top coefficient down: 2 + 3z at 2 goes 3, then 3 · 2 + 2 = 8. The empty
// list gives 0.
Gaussian evaluate(const GaussianPolynomial& p, const Gaussian& a) {
  Gaussian acc{0, 0};
  for (auto it = p.rbegin(); it != p.rend(); ++it) acc = acc * a + *it;
  return acc;
}

// Synthetic division by z − a, returning the quotient and the remainder, which equals p(a). For z²
// − 1 and a = 1 the carries are 1, 1, 0: the quotient is 1 + z and the remainder 0.
std::pair<GaussianPolynomial, Gaussian> divide_by_root(const GaussianPolynomial& p, const Gaussian& a) {
  if (p.empty()) return {{}, {0, 0}};
  GaussianPolynomial quotient(p.size() - 1);
  Gaussian carry{0, 0};
  for (std::size_t k = p.size(); k-- > 0;) {
    carry = carry * a + p[k];
    if (k > 0) quotient[k - 1] = carry;
  }
  trim(quotient);
  return {std::move(quotient), carry};
}

// Coefficients of p in powers of z − a, lowest first, taken as the remainders of repeated
// division. For z² and a = 1 they are 1, 2, 1. Each quotient is shorter than its dividend, so the
// loop ends.
GaussianPolynomial shifted(const GaussianPolynomial& p, const Gaussian& a) {
  GaussianPolynomial out;
  GaussianPolynomial rest = p;
  while (!rest.empty()) {
    auto [quotient, remainder] = divide_by_root(rest, a);
    out.push_back(remainder);
    rest = std::move(quotient);
  }
  return out;
}

GaussianPolynomial multiply(const GaussianPolynomial& p, const GaussianPolynomial& q) {
  // Without this exit two empty lists would make the unsigned size below wrap around.
  if (p.empty() || q.empty()) return {};
  GaussianPolynomial out(p.size() + q.size() - 1, Gaussian{0, 0});
  for (std::size_t j = 0; j < p.size(); ++j)
    for (std::size_t k = 0; k < q.size(); ++k) out[j + k] = out[j + k] + p[j] * q[k];
  trim(out);
  return out;
}

}  // namespace quorvane::calculus
