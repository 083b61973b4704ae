#pragma once
// The canonical values of the grammar's arithmetic operators. Each is
// exactly what the canonical constructor named beside it gives; the shapes
// that formulas use most (a whole number times a symbol, a call or a power;
// the negation of a number, a symbol or such a product; a symbol or a call
// divided by a whole number, a quotient of whole numbers; a symbol or a call
// to a whole power) are built directly as the canonical constructors would
// build them, all others go through those constructors.
#include "core/expression.hpp"
#include "core/scoped_thread_flag.hpp"

namespace quorvane::inline parser {

// A factor that the canonical product keeps as it is behind a numeric
// coefficient, with no rule that combines the two: a symbol, or a call or
// a power of a non-number base already known to be its own simplification
// (and shallow enough for the simplifier to take).
bool is_settled_factor(const Expression& e);

// While one lives on a thread, the operator values built there all go
// through the canonical constructors, and no sum waits to be built at
// once: the reference that the direct paths are checked against.
class CanonicalConstructorsOnly : ScopedThreadFlag {
 public:
  CanonicalConstructorsOnly() noexcept;

  static bool active() noexcept;
};

// Expression::mul(a, b).
Expression product_value(Expression a, Expression b);
// Expression::neg(a).
Expression negated_value(Expression a);
// Expression::sub(a, b): the canonical sum of a and the negation of b.
Expression difference_value(Expression a, Expression b);
// Expression::div(a, b).
Expression quotient_value(Expression a, Expression b);
// Expression::pow(base, exponent).
Expression power_value(Expression base, Expression exponent);

}  // namespace quorvane::parser
