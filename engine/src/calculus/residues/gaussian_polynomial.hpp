#pragma once
// Exact complex rationals re + im·i and polynomials over them: the reading
// of a rational function's numerator, denominator and pole in which a root
// such as i, 1 + 2i or −1/2 is decided exactly (i² = −1), where the
// canonical simplifier keeps powers of i as they stand.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

struct Gaussian {
  mpq_class re;
  mpq_class im;

  bool is_zero() const { return sgn(re) == 0 && sgn(im) == 0; }
  friend Gaussian operator+(const Gaussian& a, const Gaussian& b) { return {a.re + b.re, a.im + b.im}; }
  friend Gaussian operator-(const Gaussian& a, const Gaussian& b) { return {a.re - b.re, a.im - b.im}; }
  friend Gaussian operator*(const Gaussian& a, const Gaussian& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
  }
  // a / b for a nonzero b.
  friend Gaussian operator/(const Gaussian& a, const Gaussian& b) {
    const mpq_class norm = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
  }
};

// Coefficients from degree 0 up, without trailing zeros (the zero
// polynomial is empty).
using GaussianPolynomial = std::vector<Gaussian>;

// The largest degree, and power exponent, that the readings accept.
inline constexpr std::int64_t kMaxGaussianDegree = 200;
// The largest size in bits of a power that the readings compute, and of
// the degree of a polynomial times the bits of its coefficients and of the
// point where it is divided: the bound on the exact arithmetic's work.
inline constexpr std::size_t kMaxGaussianBits = std::size_t{1} << 16;

// Bits of the numerators and denominators of both parts.
std::size_t bits(const Gaussian& g);
// The largest bits of a coefficient.
std::size_t max_bits(const GaussianPolynomial& p);

// The exact value of an expression built from exact numbers, whole Floats, i, Complex
// values, sums, products and integer powers; nothing for anything else,
// for a zero to a negative power, and for exponents beyond the bound.
std::optional<Gaussian> gaussian_value(const Expression& e);
// e as a polynomial in z with exact complex coefficients, or nothing.
std::optional<GaussianPolynomial> gaussian_polynomial(const Expression& e, const Symbol& z);
// re + im·i in canonical form.
Expression gaussian_expression(const Gaussian& g);

// p(a).
Gaussian evaluate(const GaussianPolynomial& p, const Gaussian& a);
// The quotient of p by (z − a) and the remainder p(a).
std::pair<GaussianPolynomial, Gaussian> divide_by_root(const GaussianPolynomial& p, const Gaussian& a);
// The coefficients of p(a + t) in t.
GaussianPolynomial shifted(const GaussianPolynomial& p, const Gaussian& a);
// p·q.
GaussianPolynomial multiply(const GaussianPolynomial& p, const GaussianPolynomial& q);

}  // namespace quorvane::calculus
