/*
 * Decides by structure alone whether an expression is a polynomial, without expanding or
 * simplifying it, and leaves the degree to the polynomial division code. The degree query does not
 * run the test first.
 */
#include "calculus/integrals/polynomial_tests.hpp"

#include <algorithm>

#include "polynomials/polynomial_division.hpp"
#include "core/deep_walk.hpp"

namespace quorvane::inline calculus {

namespace {

// Zero passes; x^(-1), x^(1/2) and symbolic exponents fail. The integer test must precede the read
// of the value.
bool natural_exponent(const Expression& e) { return e.exponent().is_integer() && e.exponent().integer_value() >= 0; }

bool helpers_walk(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Symbol: return true;
    case ExprKind::Add:
    case ExprKind::Mul:
      return std::all_of(e.operands().begin(), e.operands().end(),
                         [&](const Expression& c) { return helpers_walk(c, x); });
    case ExprKind::Pow:
      if (e.base().is_symbol() && !e.base().is_symbol(x)) return true;
      return natural_exponent(e) && helpers_walk(e.base(), x);
    // Function calls are refused even when they do not contain x, so sin(y) is no polynomial here.
    default: return false;
  }
}

}  // namespace

bool helpers::is_polynomial(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return helpers_walk(e, x); });
}

std::int64_t helpers::polynomial_degree(const Expression& e, const Symbol& x) {
  return polynomial_division::polynomial_degree_in_var(e, x);
}

}  // namespace quorvane::calculus
