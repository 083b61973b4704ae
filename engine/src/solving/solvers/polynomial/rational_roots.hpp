#pragma once
// All roots of a polynomial in one variable with rational coefficients that
// exact arithmetic and the quadratic formula reach: every rational root
// (± divisors of the constant over divisors of the leading coefficient),
// each divided out as it is found, then the remaining quadratic by the
// formula or the remaining x^n − t by its n-th roots.
#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline solving {

// Degrees beyond this are not read as polynomials to solve, and candidate
// lists beyond the second bound are not searched: each test costs one
// evaluation of the whole polynomial.
inline constexpr std::int64_t kMaxSolvedPolynomialDegree = 256;
inline constexpr std::size_t kMaxRootCandidates = 4096;

// The coefficients of e, a sum of rational multiples of powers of the
// variable read through the canonical term shape, constant term first and
// without trailing zeros; none for any other shape.
std::optional<std::vector<mpq_class>> rational_coefficients(const Expression& e, const Symbol& variable);

struct PolynomialRoots {
  // The distinct roots: rational ones exact and ascending, then those of
  // the remaining factor as floats or complex floats.
  std::vector<Expression> roots;
  // Every root is among them (counted with multiplicity they make up the
  // degree).
  bool complete = false;
};

// The roots of a polynomial of degree at least 1 with the given
// coefficients (constant term first, leading coefficient not zero).
PolynomialRoots polynomial_roots(const std::vector<mpq_class>& coefficients);

// The candidates p/q of the rational-root test for the integer constant
// and leading coefficient, ascending, each once; none when either does not
// fit 64 bits, is zero, or the list would exceed kMaxRootCandidates.
std::optional<std::vector<mpq_class>> rational_root_candidates(const mpz_class& constant, const mpz_class& leading);

}  // namespace quorvane::solving
