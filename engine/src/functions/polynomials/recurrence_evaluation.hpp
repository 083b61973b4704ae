#pragma once
// The float value of a polynomial family from the three-term recurrence
// stored in its record, P(k+1) = (alpha(k)·x + beta(k))·P(k) + gamma(k)·P(k−1).
#include <cstdint>

#include "core/math_error.hpp"
#include "functions/properties/polynomial_properties.hpp"

namespace quorvane::inline functions::orthogonal {

// Each step evaluates three record expressions exactly, so the degree is
// bounded: degrees above this give MaxIterationsReached.
inline constexpr std::uint64_t kMaxRecordRecurrenceDegree = 100'000;

// P_n(x) of the record: p0 for n = 0, p1 for n = 1, and n − 1 recurrence
// steps from them otherwise. An entry that does not evaluate to a number is
// an error (the evaluation's own), never a silent zero.
MathResult<double> evaluate_recurrence(const PolynomialProperties& properties, std::uint64_t n, double x);

// e with the Float x for the symbol "x", evaluated to a float.
MathResult<double> eval_expr_at_x_internal(const Expression& e, double x);

// e with the Integer k for the symbol "n" and the Float x for "x", evaluated
// to a float. A call of legendre_alpha, legendre_gamma, laguerre_alpha,
// laguerre_beta or laguerre_gamma that does not evaluate takes the value of
// that coefficient of its family at step k, whatever its arguments.
MathResult<double> eval_coeff_at_n_internal(const Expression& e, std::uint64_t k, double x);

}  // namespace quorvane::functions::orthogonal
