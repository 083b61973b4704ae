#pragma once
#include <optional>

#include "core/math_error.hpp"

namespace quorvane::inline core {

// The value of an expression as far as exact arithmetic reaches: sums,
// products and powers are evaluated from their parts and rebuilt
// canonically, function calls go through the dispatch after the domain
// checks of their first argument, and every other node is simplified.
// A call of exact arguments whose Float the doubles lose (past them, or
// below 1e-10) stays exact, and so does a sum, product or power of calls
// of exact input whose whole value the doubles lose; one whose value they
// hold is its Float (simplify/made_values.hpp, lost_scale_value.hpp).
// Errors: DivisionByZero (zero to a negative power, a call of
// "undefined"), DomainError (sqrt, arcsin, arccos), Pole and BranchCut
// (ln, log, tan, sec, csc, cot), and whatever the canonical constructors raise.
MathResult<Expression> evaluate(const Expression& e);

// The exact evaluation as a float; NonNumericalResult when it is not a
// number node, except for a value held by calls of exact input, which
// gives its nearest double (a subnormal or zero below the doubles) or
// NumericOverflow "f64 conversion" beyond them. An exact number past the
// doubles is NumericOverflow "rational to f64 conversion".
MathResult<double> evaluate_to_f64(const Expression& e);

// The float value of a number node; none for any other node.
std::optional<double> try_extract_numeric_value(const Expression& e);

}  // namespace quorvane::core
