#include "simplify/evaluation/lost_scale_product.hpp"

#include <cmath>

namespace quorvane::inline simplify {

namespace {

bool beyond_doubles(const Number& n) {
  const double d = n.to_float();
  if (n.is_float()) return d == 0 || !std::isfinite(d);
  return !std::isfinite(d) || (d == 0 && !n.is_exact_zero());
}

}  // namespace

std::optional<Expression> lost_scale_product(std::span<const Expression> factors) {
  bool lost_float = false, lost_exact = false;
  for (const Expression& f : factors) {
    if (!f.is_number()) return std::nullopt;
    if (!beyond_doubles(f.number())) continue;
    (f.is_float() ? lost_float : lost_exact) = true;
  }
  if (!lost_float || !lost_exact) return std::nullopt;
  double product = 1.0;
  for (const Expression& f : factors) product *= f.number().to_float();
  return Expression::floating(product);
}

}  // namespace quorvane::simplify
