// The JavaScript class PolynomialArithmetic: four static operations on
// polynomial expressions. No constructor.
#include "polynomials/polynomial_advanced.hpp"
#include "conversions/groebner_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::polynomial_arithmetic {
namespace {

using W = JsPolynomialArithmetic;
namespace pa = quorvane::polynomial_arithmetic;

// The entries bind library functions directly, with no adapter in between, so argument order is
// the library's own: composePolynomials takes the outer polynomial before the inner one. The list
// is passed unwrapped, so no copy or compare member is added to these four statics.
const ClassRegistration registration{W::info, {
    static_method<&pa::add_polynomials>("addPolynomials", "a, b"),
    static_method<&pa::compose_polynomials>("composePolynomials", "outer, inner, variable"),
    static_method<&pa::evaluate_polynomial>("evaluatePolynomial", "polynomial, variable, value"),
    static_method<&pa::multiply_polynomials>("multiplyPolynomials", "a, b"),
}};

}  // namespace
}  // namespace quorvane_node::generated::polynomial_arithmetic
