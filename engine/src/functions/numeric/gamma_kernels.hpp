#pragma once
#include <cstdint>

namespace quorvane::inline functions::numeric {

// Orders of polygamma above this are refused (NaN here, the unevaluated
// call in the evaluator); n! already overflows a double at 171.
inline constexpr std::int32_t kMaxPolygammaOrder = 100;
// Arguments of polygamma of order >= 1 below this are refused: the shift
// to the asymptotic range costs one step per unit.
inline constexpr double kMinPolygammaArgument = -1e6;

// Gamma by the Lanczos approximation (g = 7, nine coefficients), with the
// reflection formula below 1/2. +inf at the poles, NaN for NaN and +-inf.
double lanczos_gamma(double x) noexcept;

// B(a, b) = Gamma(a) Gamma(b) / Gamma(a + b) by lanczos_gamma; NaN when an
// operand is NaN or infinite.
double beta_numerical(double a, double b) noexcept;

// The digamma function: reflection for negative x, shift to x >= 10, then
// the asymptotic series. NaN at the poles and for NaN or +-inf.
double digamma_numerical(double x) noexcept;

// The polygamma function of order n >= 1: (-1)^(n+1) n! zeta(n + 1, x).
// NaN at the poles, for NaN or +-inf, for a negative order and beyond the
// bounds above.
double polygamma_numerical(std::int32_t order, double x) noexcept;

// n! is finite as an f64 up to this n.
inline constexpr std::int64_t kMaxFiniteFactorial = 170;

// 1 * 2 * ... * n as the correctly rounded f64 (exact while n! has at most
// 53 significant bits): 1 for n < 2, +inf beyond kMaxFiniteFactorial.
double factorial_with_n(std::int64_t n) noexcept;

}  // namespace quorvane::functions::numeric
