#pragma once
// Truncated power series: Taylor and Maclaurin polynomials from a table of
// known expansions or from successive derivatives, Taylor coefficients,
// binomial coefficients, and the unevaluated Laurent request.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The kinds of series; no operation produces them.
enum class SeriesType : std::uint8_t { Taylor, Maclaurin, Laurent };

struct SeriesMethods {
  // exp, sin and cos of the bare variable about 0 and ln about the Integer
  // 1, up to degree n; nothing for any other name or point.
  static std::optional<Expression> known_series(std::string_view name, const Symbol& x, const Expression& a,
                                                std::uint32_t n);
  // Σ f⁽ⁱ⁾(a)/i!·(x − a)^i for i = 0 … n, each derivative taken from the
  // one before. A quotient whose derivatives have no value at a is expanded
  // by dividing the series of its numerator and denominator. Derivatives
  // that outgrow the size cap, and singularities that are not removable,
  // give the unevaluated "taylor_series"(f, x, a, n).
  static Expression general_taylor_series(const Expression& f, const Symbol& x, const Expression& a,
                                          std::uint32_t n);
  // e with a in place of x: sums, products and powers rebuilt and
  // simplified, calls rebuilt raw, other variants unchanged.
  static Expression evaluate_at_point(const Expression& e, const Symbol& x, const Expression& a);
};

// The known series for f(x) with the bare variable, else the general one.
Expression taylor_series(const Expression& f, const Symbol& x, const Expression& a, std::uint32_t n);
Expression maclaurin_series(const Expression& f, const Symbol& x, std::uint32_t n);
// c₀ … c_n with c_k = f⁽ᵏ⁾(a)/k!, zeros included; coefficients beyond the
// derivative size cap, or without a value at a, are the unevaluated
// "taylor_coefficient"(f, x, a, k).
std::vector<Expression> power_series_coefficients(const Expression& f, const Symbol& x, const Expression& a,
                                                  std::uint32_t n);
// The unevaluated "laurent_series"(f, x, a, n).
Expression laurent_series(const Expression& f, const Symbol& x, const Expression& a, std::uint32_t n);

}  // namespace quorvane::calculus
