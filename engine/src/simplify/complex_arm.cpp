#include "simplify/complex_arm.hpp"

#include "simplify/complex/arithmetic.hpp"

namespace quorvane::inline simplify {

// The complex value of the simplified parts, reduced to its real part or
// to im·i where a part is zero.
Expression simplify_complex_value(const Expression& real, const Expression& imag) {
  return simplify_complex(Expression::complex(real, imag));
}

}  // namespace quorvane::simplify
