#pragma once
// The complex value of an expression without free symbols: numbers,
// complex nodes, the named constants, sums, products, powers and calls of
// exp, ln, sqrt, the trigonometric and hyperbolic functions. The matrix
// algorithms read pivots and eigenvalues through it where an exact closed
// form (a radical, e^3) has to be decided by its value.
#include <complex>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline matrices {

// None for a symbol, an unknown function, a non-finite part or a tree
// deeper than the walk allows.
std::optional<std::complex<double>> closed_form_value(const Expression& e);

// A Float, or a Complex node whose real part is a Float: a value known
// only in floating point.
bool is_float_value(const Expression& e);

// The expression of a complex value: a Float, or a Complex node of two
// Floats when the imaginary part is not zero.
Expression complex_float_expression(std::complex<double> z);

}  // namespace quorvane::matrices
