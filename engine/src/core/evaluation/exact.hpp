#pragma once
#include <optional>

#include "core/math_error.hpp"

namespace quorvane::inline core {

// The value of an expression as far as exact arithmetic reaches: sums,
// products and powers are evaluated from their parts and rebuilt
// canonically, function calls go through the dispatch after the domain
// checks of their first argument, and every other node is simplified.
// Errors: DivisionByZero (zero to a negative power, a call of
// "undefined"), DomainError (sqrt, arcsin, arccos), Pole and BranchCut
// (ln, log, tan, sec, csc, cot), and whatever the canonical constructors raise.
MathResult<Expression> evaluate(const Expression& e);

// The exact evaluation as a float; NonNumericalResult when it is not a
// number node.
MathResult<double> evaluate_to_f64(const Expression& e);

// The float value of a number node; none for any other node.
std::optional<double> try_extract_numeric_value(const Expression& e);

}  // namespace quorvane::core
