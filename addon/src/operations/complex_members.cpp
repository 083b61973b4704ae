/*
 * Splits an expression into real and imaginary parts or into modulus and argument.
 */
#include "operations/complex_members.hpp"

#include "core/expression_data.hpp"
#include "simplify/complex/operations.hpp"

namespace quorvane_node::complex_members {

using quorvane::ExprKind;

// The kind is tested first so that complex_data is read only on a Complex node.
Expression real(const Expression& self) { return self.is(ExprKind::Complex) ? self.complex_data().real : self; }

Expression imag(const Expression& self) {
  return self.is(ExprKind::Complex) ? self.complex_data().imag : Expression::integer(0);
}

std::pair<Expression, Expression> to_polar(const Expression& self) {
  return {quorvane::complex_modulus(self), quorvane::complex_argument(self)};
}

}  // namespace quorvane_node::complex_members
