#include "simplify/complex_arm.hpp"

namespace quorvane {

// The complex value of the simplified parts.
Expression simplify_complex_value(const Expression& real, const Expression& imag) {
  return Expression::complex(real.simplify(), imag.simplify());
}

}  // namespace quorvane
