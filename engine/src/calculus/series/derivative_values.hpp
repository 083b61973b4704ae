#pragma once
// The derivatives f⁽ᵏ⁾(a), k = 0 … n, of an expression whose values at a
// are all rational, from truncated power series arithmetic instead of
// repeated differentiation: every node of f becomes one series operation
// (sum, Leibniz product, quotient, power, composition with exp, sin, cos,
// tan, sinh, cosh, tanh, ln, atan, asin), each costing about n²/2 products
// of exact rationals. The entries are the values the differentiating path
// reaches after simplification, so either path builds the same series.
#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane {

// The estimated rational products of one call (series operations of f
// times (n + 1)²/2); a larger estimate declines before any work.
inline constexpr std::uint64_t kMaxExactSeriesProducts = 40'000'000;
// The limbs (64-bit words) of the operands of all those products together,
// counted as the work goes; past it the call declines.
inline constexpr std::uint64_t kMaxExactSeriesLimbs = 400'000'000;

// f⁽ᵏ⁾(a) for k = 0 … n, or nothing when a is no exact rational, f holds
// a symbol other than x, a constant, a float or a node without a rational
// series at a (a pole, ln away from 1, exp of a nonzero value, ...), or
// the work passes the bounds above.
std::optional<std::vector<mpq_class>> exact_derivative_values(const Expression& f, const Symbol& x,
                                                              const Expression& a, std::uint32_t n);

// c_k = f⁽ᵏ⁾(a)/k! as number expressions, from exact_derivative_values.
std::optional<std::vector<Expression>> exact_taylor_coefficients(const Expression& f, const Symbol& x,
                                                                 const Expression& a, std::uint32_t n);

}  // namespace quorvane
