#pragma once
// The roots of a characteristic polynomial with exact rational
// coefficients, with multiplicity: integer roots confirmed exactly, then
// the squarefree factors of the rest, a linear or quadratic one in closed
// form, a higher one as floats or complex floats each proven to the
// precision of doubles (verified_roots.hpp).
#include <complex>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline matrices {

// One root and how it is known: a rational a, a quadratic irrational
// a + b·√d (d rational, not a square), or a floating estimate.
struct ExactRoot {
  enum class Kind { Rational, Quadratic, Float };
  Expression value;
  Kind kind;
  mpq_class a, b, d;
  std::complex<double> estimate;
};

// c[0] … c[n], c[n] ≠ 0. `approximations` are floating estimates of the
// roots (any number, any order) that suggest the integer candidates. None
// when a root is not proven or a gcd is refused.
std::optional<std::vector<ExactRoot>> exact_polynomial_roots(std::vector<mpq_class> c,
                                                             const std::vector<std::complex<double>>& approximations);

// a + b·√d, multiplied out.
Expression quadratic_value(const mpq_class& a, const mpq_class& b, const mpq_class& d);

// Floating eigenvalue estimates as expressions (a Float, or a Complex of
// two Floats), ordered by real part, then imaginary part, descending.
std::vector<Expression> float_roots(std::vector<std::complex<double>> roots);

}  // namespace quorvane::matrices
