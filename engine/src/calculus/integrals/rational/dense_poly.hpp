#pragma once
// Exact arithmetic on dense univariate polynomials with rational
// coefficients (constant first, no trailing zero, the zero polynomial
// empty): the kernel of rational-function integration. Every operation is
// exact; the callers bound degrees and coefficient sizes before calling.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "polynomials/big_poly.hpp"

namespace quorvane::inline calculus::integrals::dense {

using QPoly = BigRationalCoeffs;

void trim(QPoly& p);
std::int64_t degree(const QPoly& p);  // -1 for zero
QPoly constant(const mpq_class& c);
// x - r.
QPoly linear(const mpq_class& r);
// x^2 + b x + c.
QPoly monic_quadratic(const mpq_class& b, const mpq_class& c);

QPoly add(const QPoly& a, const QPoly& b);
QPoly sub(const QPoly& a, const QPoly& b);
QPoly mul(const QPoly& a, const QPoly& b);
QPoly scale(const QPoly& a, const mpq_class& c);
QPoly power(const QPoly& a, std::int64_t n);
QPoly derivative(const QPoly& p);
// The antiderivative with constant term 0.
QPoly antiderivative(const QPoly& p);
mpq_class evaluate(const QPoly& p, const mpq_class& at);

// (quotient, remainder) of a by a non-zero b.
std::pair<QPoly, QPoly> divide(const QPoly& a, const QPoly& b);
// p divided by its leading coefficient; zero stays zero.
QPoly monic(const QPoly& p);
// The monic gcd (zero only for two zero operands).
QPoly gcd(const QPoly& a, const QPoly& b);
// s with s·a ≡ 1 modulo m and deg s < deg m; none when a and m share a
// factor.
std::optional<QPoly> inverse_modulo(const QPoly& a, const QPoly& m);
// c_0, …, c_{n-1} with p = Σ c_j f^j and deg c_j < deg f, for deg p < n·deg f.
std::vector<QPoly> expand_in_powers_of(const QPoly& p, const QPoly& f, std::int64_t n);
// The resultant of a and b (both not zero).
mpq_class resultant(const QPoly& a, const QPoly& b);

// p = lc · Π f_i^i with monic, square-free, pairwise coprime f_i of
// positive degree; p of positive degree. The list holds (f_i, i) for the
// f_i that are not 1, by increasing multiplicity.
struct SquareFreePart {
  QPoly factor;
  std::int64_t multiplicity;
};
std::vector<SquareFreePart> square_free_decomposition(const QPoly& p);

// The largest bit size of a numerator or denominator among p's coefficients.
std::size_t coefficient_bits(const QPoly& p);

// The distinct rational roots of a non-zero p, largest first, found among the candidates
// ±u/v (u dividing the constant term and v the leading coefficient of p's
// integer primitive form) inside the root bound. None when the constant or
// leading integer coefficient has more than kMaxRootSearchBits bits or
// more than kMaxRootCandidates candidates would be tried.
inline constexpr std::size_t kMaxRootSearchBits = 40;
inline constexpr std::size_t kMaxRootCandidates = 20000;
std::optional<std::vector<mpq_class>> rational_roots(const QPoly& p);

// The exact square root of a non-negative rational when it has one.
std::optional<mpq_class> exact_sqrt(const mpq_class& v);

}  // namespace quorvane::calculus::integrals::dense
