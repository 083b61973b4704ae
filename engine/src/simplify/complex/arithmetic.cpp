/*
 * Simplifies complex values and adds, subtracts and divides them part by part. Each binary
 * operation separates the cases of two complex operands, one, or none, and treats a plain operand
 * as having no imaginary part. Division reuses the complex product from the operations file, and
 * the parts are mostly combined through its simplified sum and product.
 */
#include "simplify/complex/arithmetic.hpp"

#include "core/expression_data.hpp"
#include "simplify/complex/operations.hpp"
#include "core/gcd.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline simplify {

Expression simplify_complex(const Expression& e) {
  if (!e.is(ExprKind::Complex)) return e;
  // The parts are simplified before the zero tests, so a part that only reduces to zero is
  // recognised as well. With both parts zero the imaginary test comes first and the result is the
  // real part.
  Expression re = e.complex_data().real.simplify();
  Expression im = e.complex_data().imag.simplify();
  if (is_zero(im)) return re;
  if (!is_zero(re)) return Expression::complex(std::move(re), std::move(im));
  return Expression::mul({std::move(im), Expression::i()}).simplify();
}

Expression from_polar_form(const Expression& modulus, const Expression& angle) {
  return Expression::complex(simplified_product(modulus, Expression::function("cos", {angle})),
                             simplified_product(modulus, Expression::function("sin", {angle})));
}

Expression complex_add(const Expression& p, const Expression& q) {
  const bool pc = p.is(ExprKind::Complex), qc = q.is(ExprKind::Complex);
  if (pc && qc)
    return Expression::complex(simplified_sum(p.complex_data().real, q.complex_data().real),
                               simplified_sum(p.complex_data().imag, q.complex_data().imag));
  // A plain operand changes only the real part; the imaginary part is carried over as it is.
  if (pc) return Expression::complex(simplified_sum(p.complex_data().real, q), p.complex_data().imag);
  if (qc) return Expression::complex(simplified_sum(p, q.complex_data().real), q.complex_data().imag);
  return Expression::add({p, q});
}

Expression complex_subtract(const Expression& p, const Expression& q) {
  const bool pc = p.is(ExprKind::Complex), qc = q.is(ExprKind::Complex);
  if (pc && qc)
    return Expression::complex(simplified_sum(p.complex_data().real, Expression::neg(q.complex_data().real)),
                               simplified_sum(p.complex_data().imag, Expression::neg(q.complex_data().imag)));
  if (pc) return Expression::complex(simplified_sum(p.complex_data().real, Expression::neg(q)), p.complex_data().imag);
  // The imaginary part changes sign even though p has none: 5 − (2 + 3i) gives 3 − 3i.
  if (qc) return Expression::complex(simplified_sum(p, Expression::neg(q.complex_data().real)), Expression::neg(q.complex_data().imag));
  return Expression::add({p, Expression::neg(q)});
}

Expression complex_divide(const Expression& p, const Expression& q) {
  if (q.is(ExprKind::Complex)) {
    const ComplexData& c = q.complex_data();
    const Expression conjugate = Expression::complex(c.real, Expression::neg(c.imag));
    // Multiplying by the conjugate makes the divisor real, namely c² + d² for q = c + di. For (1 +
    // 2i)/(3 + 4i) the product t is 11 + 2i and the inverse norm 1/25, so the parts become 11/25
    // and 2/25.
    const Expression t = complex_multiply(p, conjugate);
    const Expression two = Expression::integer(2);
    const Expression inverse_norm =
        Expression::reciprocal(simplified_sum(Expression::pow(c.real, two), Expression::pow(c.imag, two)));
    if (!t.is(ExprKind::Complex)) return Expression::mul({t, inverse_norm});
    return Expression::complex(simplified_product(t.complex_data().real, inverse_norm),
                               simplified_product(t.complex_data().imag, inverse_norm));
  }
  // A plain divisor needs no conjugate; its reciprocal scales both parts.
  if (p.is(ExprKind::Complex))
    return Expression::complex(simplified_product(p.complex_data().real, Expression::reciprocal(q)),
                               simplified_product(p.complex_data().imag, Expression::reciprocal(q)));
  return Expression::mul({p, Expression::reciprocal(q)});
}

}  // namespace quorvane::simplify
