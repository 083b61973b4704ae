/*
 * Computes modulus, argument, product and conjugate of complex values, and supplies the simplified
 * sum and product of two operands that the complex arithmetic is built on. Complex operands are
 * worked out from their two parts. For other expressions the modulus and an undecided argument
 * stay as function calls, the product is the ordinary one, and the conjugate is the expression
 * itself.
 */
#include "simplify/complex/operations.hpp"

#include <cmath>

#include "core/expression_data.hpp"
#include "simplify/real_values.hpp"

namespace quorvane::inline simplify {

namespace {

// -1, 0 or 1 for a real number or a real constant of known sign; 2 when the
// sign is not known.
int known_sign(const Expression& e) {
  if (e.is_number()) {
    // A NaN has no sign, so it is sorted out before the sign is read.
    if (e.is_float() && std::isnan(e.float_value())) return 2;
    return e.number().sign();
  }
  if (is_positive_constant(e) || e.is_constant(MathConstant::Infinity)) return 1;
  if (e.is_constant(MathConstant::NegativeInfinity)) return -1;
  return 2;
}

}  // namespace

Expression simplified_product(const Expression& a, const Expression& b) { return Expression::mul({a, b}).simplify(); }
Expression simplified_sum(const Expression& a, const Expression& b) { return Expression::add({a, b}).simplify(); }

Expression complex_modulus(const Expression& e) {
  if (!e.is(ExprKind::Complex)) return Expression::function("abs", {e});
  const ComplexData& c = e.complex_data();
  const Expression two = Expression::integer(2);
  // Only the sum under the root is simplified: 3 + 4i gives sqrt(25), not 5.
  return Expression::function("sqrt", {simplified_sum(Expression::pow(c.real, two), Expression::pow(c.imag, two))});
}

Expression complex_argument(const Expression& e) {
  // The imaginary part goes first, as atan2 takes y before x.
  if (e.is(ExprKind::Complex)) return Expression::function("atan2", {e.complex_data().imag, e.complex_data().real});
  switch (known_sign(e)) {
    case 1: return Expression::integer(0);
    case -1: return Expression::pi();
    // Zero lands here together with the unknown signs, so its argument stays an unevaluated call.
    default: return Expression::function("arg", {e});
  }
}

Expression complex_multiply(const Expression& p, const Expression& q) {
  const bool pc = p.is(ExprKind::Complex), qc = q.is(ExprKind::Complex);
  if (pc && qc) {
    const ComplexData &x = p.complex_data(), &y = q.complex_data();
    const Expression ac = simplified_product(x.real, y.real), bd = simplified_product(x.imag, y.imag);
    const Expression ad = simplified_product(x.real, y.imag), bc = simplified_product(x.imag, y.real);
    // (a + bi)(c + di) = (ac − bd) + (ad + bc)i. For (1 + 2i)(3 + 4i) the parts are 3 − 8 = −5 and
    // 4 + 6 = 10.
    return Expression::complex(simplified_sum(ac, simplified_product(Expression::integer(-1), bd)), simplified_sum(ad, bc));
  }
  if (pc) return Expression::complex(simplified_product(p.complex_data().real, q), simplified_product(p.complex_data().imag, q));
  // p stays on the left in both products, as the operands were given.
  if (qc) return Expression::complex(simplified_product(p, q.complex_data().real), simplified_product(p, q.complex_data().imag));
  return Expression::mul({p, q});
}

Expression complex_conjugate(const Expression& e) {
  if (!e.is(ExprKind::Complex)) return e;
  return Expression::complex(e.complex_data().real, simplified_product(Expression::integer(-1), e.complex_data().imag));
}

}  // namespace quorvane::simplify
