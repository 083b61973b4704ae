#pragma once
// The partial-fraction terms of a monic quadratic factor Q = x^2 + b x + c
// of a denominator: ∫dx/Q by completing the square, and ∫(B x + C)/Q^k by
// the logarithm of Q and the reduction formula.
#include <cstdint>
#include <optional>
#include <utility>

#include "core/expression.hpp"

namespace quorvane::inline calculus::quadratic {

// Powers of a quadratic factor beyond this are not integrated.
inline constexpr std::int64_t kMaxQuadraticMultiplicity = 32;

// Whether ∫dx/Q may take the logarithmic form of a quadratic with real
// roots (positive discriminant) or must give none for it.
enum class RealRoots : std::uint8_t { Refuse, Allow };

// ∫dx/(x^2 + b x + c). With Δ = b^2 - 4c negative or symbolic:
// (1/√κ)·atan((x + b/2)/√κ) with κ = c - b^2/4, the root exact where κ is
// a rational square. With a numeric Δ ≥ 0: none under Refuse; under Allow
// -1/(x + b/2) for Δ = 0 and (1/√Δ)·ln|(2x + b - √Δ)/(2x + b + √Δ)| above.
std::optional<Expression> reciprocal_integral(const Expression& b, const Expression& c, const Symbol& x,
                                              RealRoots real_roots);

// ∫(B x + C)/Q^k dx for k ≥ 1: (B/2)·ln Q + (C - B b/2)·∫dx/Q for k = 1
// (ln|Q| unless Δ is a negative number), the reduction formula above.
// None when k is out of range, 4c - b^2 is zero for k ≥ 2, or ∫dx/Q is.
std::optional<Expression> power_term(const Expression& B, const Expression& C, const Expression& b,
                                     const Expression& c, std::int64_t k, const Symbol& x, RealRoots real_roots);

// ∫dx/(x^2 + b x + c), none for a numeric discriminant ≥ 0.
std::optional<Expression> integrate_simple_quadratic(const Expression& b, const Expression& c, const Symbol& x);

// ∫N/(x^2 + b x + c)^n dx for n = 2 and a numerator linear in x; none
// otherwise.
std::optional<Expression> integrate_repeated_quadratic(const Expression& numerator, const Expression& b,
                                                       const Expression& c, std::int64_t n, const Symbol& x);

// e read as B x + C (see the definition for the shapes read).
std::optional<std::pair<Expression, Expression>> extract_linear_coefficients(const Expression& e, const Symbol& x);

}  // namespace quorvane::calculus::quadratic
