#pragma once
// Modulus, argument, product and conjugate of complex values.
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// sqrt(a^2 + b^2) for Complex(a, b) as a raw call; abs(e) otherwise.
Expression complex_modulus(const Expression& e);
// atan2(b, a) for Complex(a, b); Pi for a negative real number, 0 for a
// positive one; otherwise the unevaluated call arg(e).
Expression complex_argument(const Expression& e);
// p·q with complex parts multiplied out; neither complex: the canonical
// product.
Expression complex_multiply(const Expression& p, const Expression& q);
// Complex(a, −b) for Complex(a, b); anything else unchanged.
Expression complex_conjugate(const Expression& e);

// The simplified canonical product of two factors, kept in this order.
Expression simplified_product(const Expression& a, const Expression& b);
// The simplified canonical sum of two terms.
Expression simplified_sum(const Expression& a, const Expression& b);

}  // namespace quorvane::simplify
