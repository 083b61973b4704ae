#pragma once
// The derivatives f⁽ᵏ⁾(a), k = 0 … n, of an expression whose values at a
// are all rational, from truncated power series arithmetic instead of
// repeated differentiation: every node of f becomes one series operation
// (sum, Leibniz product, quotient, power, composition with exp, sin, cos,
// tan, sinh, cosh, tanh, ln, atan, asin), each costing about n²/2 products
// of exact rationals. The entries are the values the differentiating path
// reaches after simplification, so either path builds the same series.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The estimated rational products of one call (series operations of f
// times (n + 1)²/2); a larger estimate leaves f to repeated
// differentiation before any work.
inline constexpr std::uint64_t kMaxExactSeriesProducts = 40'000'000;
// The work of the products as they are formed: the square of the 64-bit
// words of their operands and running sum, a word of a denominator other
// than 1 counting eight. Past it the series is too large to build.
inline constexpr std::uint64_t kMaxExactSeriesWork = 25'000'000'000;

struct ExactSeries {
  enum class Status : std::uint8_t {
    Found,
    // a is no exact rational, f holds a symbol other than x, a constant,
    // a float or a node without a rational series at a (a pole, ln away
    // from 1, exp of a nonzero value, ...), or the estimate passes
    // kMaxExactSeriesProducts: repeated differentiation may still serve.
    NotRational,
    // The products passed kMaxExactSeriesWork.
    TooMuchWork,
  };
  Status status = Status::NotRational;
  // With Found, the n + 1 values.
  std::vector<mpq_class> values;
};

// f⁽ᵏ⁾(a) for k = 0 … n.
ExactSeries exact_derivative_values(const Expression& f, const Symbol& x, const Expression& a, std::uint32_t n);

// The Taylor coefficients f⁽ᵏ⁾(a)/k! for k = 0 … n.
ExactSeries exact_taylor_coefficients(const Expression& f, const Symbol& x, const Expression& a, std::uint32_t n);

// The values as number expressions, each an integer when whole.
std::vector<Expression> number_expressions(const std::vector<mpq_class>& values);

}  // namespace quorvane::calculus
