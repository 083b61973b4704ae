#pragma once
// Whether an expression is analytic at a point: what a residue needs of its
// numerator and denominator before the value of its limit formula is taken
// or the order of its pole is read from derivatives. Principal branches: a
// root, a non-integer power or a logarithm is analytic where its argument
// is off the cut (−∞, 0].
#include "core/expression.hpp"

namespace quorvane::inline calculus {

// True when e is built from z, expressions free of z, sums, products,
// integer powers whose base does not vanish at a where the exponent is
// negative, powers of a positive number, the entire functions of
// quotient.hpp, and sqrt, ln, log and number powers of arguments whose value
// at a is shown off the cut. False where this is not shown.
bool is_analytic_at(const Expression& e, const Symbol& z, const Expression& a);

}  // namespace quorvane::calculus
