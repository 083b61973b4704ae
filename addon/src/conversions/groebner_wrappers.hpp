#pragma once
// The wrappers of the Gröbner-basis record and of the polynomial records
// that carry a value and offer only copying (and, for one, comparison),
// and the class of static polynomial arithmetic.
#include "polynomials/gcd_failures.hpp"
#include "polynomials/groebner/groebner_basis.hpp"
#include "polynomials/polynomial_terms.hpp"
#include "functions/properties/polynomial_properties.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsGroebnerBasis, quorvane::GroebnerBasis, "GroebnerBasis", "groebner_basis")
QUORVANE_VALUE_WRAPPER(JsSymbolicExpander, quorvane::SymbolicExpander, "SymbolicExpander", "symbolic_expander")
QUORVANE_VALUE_WRAPPER(JsHeuristicGCDFailed, quorvane::HeuristicGCDFailed, "HeuristicGCDFailed",
                       "heuristic_gcd_failed")
QUORVANE_VALUE_WRAPPER(JsFiniteFieldError, quorvane::FiniteFieldError, "FiniteFieldError", "finite_field_error")
QUORVANE_VALUE_WRAPPER(JsLinearTerm, quorvane::LinearTerm, "LinearTerm", "linear_term")
QUORVANE_VALUE_WRAPPER(JsQuadraticTerm, quorvane::QuadraticTerm, "QuadraticTerm", "quadratic_term")
QUORVANE_STATIC_CLASS(JsPolynomialArithmetic, "PolynomialArithmetic", "polynomial_advanced")

}  // namespace quorvane_node
