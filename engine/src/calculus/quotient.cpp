/*
 * Splits an expression into numerator and denominator by the signs of its integer exponents, and
 * decides whether a value is zero. The split looks only at the expression itself or its direct
 * factors, so a sum of fractions is not brought over one denominator.
 */
#include "calculus/quotient.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "calculus/circular_values.hpp"
#include "calculus/residues/gaussian_polynomial.hpp"
#include "core/zero_one.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline calculus {

// INT64_MIN is left out because positive_power negates the exponent, and that negation would
// overflow.
bool is_reciprocal_power(const Expression& f) {
  return f.is_pow() && f.exponent().is_integer() && f.exponent().integer_value() < 0 &&
         f.exponent().integer_value() > INT64_MIN;
}

// Requires is_reciprocal_power(f).
Expression positive_power(const Expression& f) {
  return simplify_power(f.base(), Expression::integer(-f.exponent().integer_value()));
}

// For 3 · x · (x − 1)^(−2) the numerator collects 3 and x, and the denominator factors hold (x −
// 1)^2.
std::optional<Quotient> as_quotient(const Expression& e) {
  std::vector<Expression> numerator, denominator;
  if (is_reciprocal_power(e)) {
    denominator.push_back(positive_power(e));
  } else if (e.is_mul()) {
    for (const Expression& f : e.operands()) {
      if (is_reciprocal_power(f)) {
        denominator.push_back(positive_power(f));
      } else {
        numerator.push_back(f);
      }
    }
  }
  if (denominator.empty()) return std::nullopt;
  // Formed before the factor list is moved into the result.
  Expression d = simplify_multiplication(denominator);
  return Quotient{simplify_multiplication(numerator), std::move(denominator), std::move(d)};
}

bool is_entire_function_name(std::string_view name) {
  static constexpr std::array<std::string_view, 5> kEntire = {"exp", "sin", "cos", "sinh", "cosh"};
  return std::find(kEntire.begin(), kEntire.end(), name) != kEntire.end();
}

// The tests run from exact to weaker: i² + 1 is settled as zero by the Gaussian reading, while a
// Float 0.5, which that reading declines, is settled as a nonzero finite number further down.
// Unknown must not be taken for either answer.
Vanishing vanishing(const Expression& value) {
  if (auto exact = gaussian_value(value)) return exact->is_zero() ? Vanishing::Zero : Vanishing::NonZero;
  if (is_zero(value)) return Vanishing::Zero;
  // NaN and the infinite floats say nothing of the value at the point.
  if (value.is_float() && !std::isfinite(value.float_value())) return Vanishing::Unknown;
  if (value.is_number()) return Vanishing::NonZero;
  // sin(−π) and the like, which the simplifier keeps.
  if (const Expression exact = with_circular_values(value); exact != value) {
    if (is_zero(exact)) return Vanishing::Zero;
    if (exact.is_number()) return Vanishing::NonZero;
  }
  return Vanishing::Unknown;
}

}  // namespace quorvane::calculus
