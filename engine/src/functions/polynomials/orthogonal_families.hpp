#pragma once
#include <array>
#include <cstdint>

#include "core/expression.hpp"
#include "core/symbol.hpp"
#include "functions/polynomials/orthogonal_coefficients.hpp"

namespace quorvane::inline functions::orthogonal {

// Float evaluation costs one step per degree; degrees above this give NaN.
inline constexpr std::uint64_t kMaxRecurrenceSteps = 10'000'000;

// (a, b, c) of P(n+1) = (a x + b) P(n) - c P(n-1).
using RecurrenceCoefficients = std::array<double, 3>;

// The value of P_n(x) by the family's recurrence in floats.
double evaluate_orthogonal(OrthogonalFamily family, std::uint64_t n, double x) noexcept;
RecurrenceCoefficients orthogonal_recurrence_coefficients(OrthogonalFamily family, std::uint64_t n) noexcept;

// One stateless type per family: its float value, its explicit polynomial
// in a variable of the caller's choice, and its recurrence coefficients.
template <OrthogonalFamily F>
struct OrthogonalPolynomialFamily {
  static double evaluate(std::uint64_t n, double x) noexcept { return evaluate_orthogonal(F, n, x); }
  static Expression polynomial(std::uint64_t n, const Symbol& variable) {
    return orthogonal_polynomial(F, n, variable);
  }
  static RecurrenceCoefficients recurrence_coefficients(std::uint64_t n) noexcept {
    return orthogonal_recurrence_coefficients(F, n);
  }
};

using Legendre = OrthogonalPolynomialFamily<OrthogonalFamily::Legendre>;
using Hermite = OrthogonalPolynomialFamily<OrthogonalFamily::Hermite>;
using Laguerre = OrthogonalPolynomialFamily<OrthogonalFamily::Laguerre>;
using ChebyshevT = OrthogonalPolynomialFamily<OrthogonalFamily::ChebyshevFirst>;
using ChebyshevU = OrthogonalPolynomialFamily<OrthogonalFamily::ChebyshevSecond>;

}  // namespace quorvane::functions::orthogonal
