#include "calculus/integrals/risch/helpers.hpp"

namespace quorvane::inline calculus::risch::helpers {
namespace {

const Expression* reciprocal_base(const Expression& f) {
  return f.is_pow() && f.exponent().is_integer(-1) ? &f.base() : nullptr;
}

}  // namespace

std::optional<std::pair<Expression, Expression>> extract_division(const Expression& e) {
  if (e.is_mul()) {
    if (e.operands().size() != 2) return std::nullopt;
    const Expression& first = e.operands()[0];
    const Expression& second = e.operands()[1];
    if (const Expression* d = reciprocal_base(second)) return std::pair{first, *d};
    if (const Expression* d = reciprocal_base(first)) return std::pair{second, *d};
    return std::nullopt;
  }
  if (const Expression* d = reciprocal_base(e)) return std::pair{Expression::integer(1), *d};
  return std::nullopt;
}

}  // namespace quorvane::calculus::risch::helpers
