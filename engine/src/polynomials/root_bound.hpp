#pragma once
// A bound on the magnitudes of the complex roots of an integer polynomial
// in one variable, read from the bit lengths of its coefficients in linear
// time: the least of Fujiwara's bound, 2·max |a_(n−i)/a_n|^(1/i), and
// Cauchy's, 1 + ‖p‖∞, each rounded up. Fujiwara's follows the leading
// coefficients and is small where the middle ones are wide, as in the
// product of two polynomials of high degree.
#include <cstdint>
#include <span>

#include <gmpxx.h>

namespace quorvane::inline polynomials {

// A whole R ≥ 1 with |z| < R for every complex root z of p (constant
// first, no trailing zero, at least one coefficient).
mpz_class root_magnitude_bound(std::span<const mpz_class> p);
mpz_class root_magnitude_bound(std::span<const std::int64_t> p);

}  // namespace quorvane::polynomials
