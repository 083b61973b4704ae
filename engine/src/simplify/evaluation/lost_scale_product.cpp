#include "simplify/evaluation/lost_scale_product.hpp"

#include <algorithm>
#include <cmath>

namespace quorvane::inline simplify {

namespace {

// A Float that may stand for a value the doubles lost: zero, ±∞ or NaN.
bool lost_float(const Expression& f) {
  return f.is_float() && (f.float_value() == 0 || !std::isfinite(f.float_value()));
}

// An exact number whose nearest double is ±∞, or zero while it is not.
bool exact_beyond_doubles(const Expression& f) {
  if (f.is_float()) return false;
  const double d = f.number().to_float();
  return !std::isfinite(d) || (d == 0 && !f.number().is_exact_zero());
}

}  // namespace

std::optional<Expression> lost_scale_product(std::span<const Expression> factors) {
  // The Floats first: the common product has none that was lost, and its
  // exact numbers need no conversion.
  if (!std::all_of(factors.begin(), factors.end(), [](const Expression& f) { return f.is_number(); }) ||
      std::none_of(factors.begin(), factors.end(), lost_float) ||
      std::none_of(factors.begin(), factors.end(), exact_beyond_doubles))
    return std::nullopt;
  double product = 1.0;
  for (const Expression& f : factors) product *= f.number().to_float();
  return Expression::floating(product);
}

}  // namespace quorvane::simplify
