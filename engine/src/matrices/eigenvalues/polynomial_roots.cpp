/*
 * Finds roots by removing what can be proven cheaply first. Integer candidates near the floating
 * estimates are tested by exact evaluation and divided out. Whatever remains is split into
 * squarefree factors, and each factor is solved according to its degree. The estimates only
 * suggest candidates, so a poor one cannot add a false root, and a missed integer root stays in
 * the polynomial for the later steps.
 */
#include "matrices/eigenvalues/polynomial_roots.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "core/gmp_from_double.hpp"
#include "core/nearest_double.hpp"
#include "matrices/closed_form_value.hpp"
#include "matrices/eigenvalues/squarefree.hpp"
#include "matrices/eigenvalues/verified_roots.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/exact_square_root.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using Poly = std::vector<mpq_class>;  // constant first
using u64 = std::uint64_t;

// Horner's scheme from the leading coefficient down, in exact arithmetic, so a result of 0 proves
// a root. Needs at least one coefficient.
mpq_class evaluate(const Poly& c, const mpq_class& x) {
  mpq_class acc = c.back();
  for (std::size_t k = c.size() - 1; k-- > 0;) acc = acc * x + c[k];
  return acc;
}

// c / (x − r), the division known to be exact.
Poly deflate(const Poly& c, const mpq_class& r) {
  // Synthetic division, in which the remainder is never formed, so the caller must have shown that
  // r is a root. For 6 − 5x + x² and r = 3, the carry runs 1, then −5 + 3 = −2, giving x − 2.
  const std::size_t d = c.size() - 1;
  Poly q(d);
  mpq_class carry = 0;
  for (std::size_t k = d; k-- > 0;) {
    carry = c[k + 1] + carry * r;
    q[k] = carry;
  }
  return q;
}

ExactRoot rational_root(const mpq_class& r) {
  return ExactRoot{rational_expression(r), ExactRoot::Kind::Rational, r, 0, 0, {nearest_double(r), 0.0}};
}

// (−b ± √(b² − 4ac)) / (2a), the + root first.
std::vector<ExactRoot> quadratic_roots(const Poly& c) {
  const mpq_class disc = c[1] * c[1] - 4 * c[2] * c[0];
  const mpq_class centre = -c[1] / (2 * c[2]);
  const mpq_class half = 1 / (2 * c[2]);
  // A fraction p/q is a square exactly when p·q is, and its root is then √(p·q)/q. For 6x² − 5x +
  // 1 the discriminant is 1, the centre 5/12 and the offset 1/12, so the roots are 1/2 and 1/3.
  if (sgn(disc) >= 0 && mpz_perfect_square_p(mpz_class(disc.get_num() * disc.get_den()).get_mpz_t()) != 0) {
    mpz_class root;
    mpz_sqrt(root.get_mpz_t(), mpz_class(disc.get_num() * disc.get_den()).get_mpz_t());
    const mpq_class offset = half * mpq_class(root, disc.get_den());
    return {rational_root(centre + offset), rational_root(centre - offset)};
  }
  std::vector<ExactRoot> out;
  for (int sign : {1, -1}) {
    const mpq_class b = sign * half;
    // The root is taken of a complex number because a negative discriminant would give NaN for a
    // real one. For x² + 1 it is −4, and the estimates are i and −i.
    const std::complex<double> estimate =
        nearest_double(centre) + nearest_double(b) * std::sqrt(std::complex<double>(nearest_double(disc), 0.0));
    out.push_back(ExactRoot{quadratic_value(centre, b, disc), ExactRoot::Kind::Quadratic, centre, b, disc, estimate});
  }
  return out;
}

// The roots of a factor without repeated roots: a rational or quadratic one
// in closed form, a higher one as proven floats.
std::optional<std::vector<ExactRoot>> squarefree_roots(const std::vector<mpz_class>& f) {
  const Poly q(f.begin(), f.end());
  if (q.size() == 2) return std::vector<ExactRoot>{rational_root(-q[0] / q[1])};
  if (q.size() == 3) return quadratic_roots(q);
  // A factor of degree three or more is not split further, so Kind::Float does not mean
  // irrational: for (2x − 1)(x² − 2) even the root 1/2 comes back as a float.
  const std::optional<std::vector<std::complex<double>>> roots = verified_roots(f);
  if (!roots) return std::nullopt;
  std::vector<ExactRoot> out;
  for (const std::complex<double>& z : *roots) out.push_back(ExactRoot{complex_float_expression(z), ExactRoot::Kind::Float, 0, 0, 0, z});
  return out;
}

}  // namespace

Expression quadratic_value(const mpq_class& a, const mpq_class& b, const mpq_class& d) {
  const Expression scaled[] = {rational_expression(b), square_root(rational_expression(d))};
  const Expression terms[] = {rational_expression(a), simplify_multiplication(scaled)};
  return expand(simplify_addition(terms).simplify());
}

std::vector<Expression> float_roots(std::vector<std::complex<double>> roots) {
  std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
    return a.real() != b.real() ? a.real() > b.real() : a.imag() > b.imag();
  });
  std::vector<Expression> out;
  out.reserve(roots.size());
  for (const auto& z : roots)
    out.push_back(complex_float_expression(z));
  return out;
}

std::optional<std::vector<ExactRoot>> exact_polynomial_roots(Poly c,
                                                             const std::vector<std::complex<double>>& approximations) {
  // Zero is a candidate from the start, so roots at zero are removed even without any estimates.
  std::set<mpz_class> candidates{mpz_class(0)};
  for (const auto& z : approximations) {
    // The conditions are negated so that a NaN part is skipped as well. Below 1e15 a double still
    // holds the neighbouring integers exactly, and the value is finite, which the unchecked
    // dereference of mpz_from_double relies on.
    if (!(std::fabs(z.imag()) <= 1e-6 * (1.0 + std::fabs(z.real()))) || !(std::fabs(z.real()) < 1e15)) continue;
    const double nearest = std::nearbyint(z.real());
    for (double d : {nearest - 1, nearest, nearest + 1}) candidates.insert(*mpz_from_double(d));
  }
  std::vector<ExactRoot> out;
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    const mpq_class r(*it);
    // The same candidate is tried again after each division, which yields its multiplicity: (x −
    // 2)² gives 2 twice. The size test stops at a constant.
    while (c.size() > 1 && evaluate(c, r) == 0) {
      c = deflate(c, r);
      out.push_back(rational_root(r));
    }
  }
  if (c.size() == 1) return out;
  const std::optional<std::vector<SquarefreeFactor>> factors = squarefree_factors(c);
  if (!factors) return std::nullopt;
  std::vector<ExactRoot> rest;
  for (const SquarefreeFactor& f : *factors) {
    std::optional<std::vector<ExactRoot>> roots = squarefree_roots(f.factor);
    if (!roots) return std::nullopt;
    // The whole list is appended once per multiplicity, so a double factor with roots r, s gives
    // r, s, r, s. The sort below brings equal roots together.
    for (u64 k = 0; k < f.multiplicity; ++k) rest.insert(rest.end(), roots->begin(), roots->end());
  }
  std::stable_sort(rest.begin(), rest.end(), [](const ExactRoot& x, const ExactRoot& y) {
    return x.estimate.real() != y.estimate.real() ? x.estimate.real() > y.estimate.real()
                                                  : x.estimate.imag() > y.estimate.imag();
  });
  // Integer roots stay ahead of the others, each group descending, so the whole list need not be
  // in order: (x − 1)(x² − 2) can give 1, √2, −√2.
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

}  // namespace quorvane::matrices
