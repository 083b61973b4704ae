// The JavaScript class CharacteristicPolynomial: coefficient expressions,
// constant first, in one variable. Constructed from an array of
// expressions and a Symbol.
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::characteristic_polynomial {
namespace {

using quorvane::CharacteristicPolynomial;
using quorvane::Expression;
using W = JsCharacteristicPolynomial;

// The constructor entry needs a function address, which C++ does not give for a constructor, so
// this plain function stands in. The coefficients keep their order: [6, -5, 1] means 6 - 5x + x^2.
CharacteristicPolynomial make(const std::vector<Expression>& coefficients, const quorvane::Symbol& variable) {
  return CharacteristicPolynomial{coefficients, variable};
}

// The core multiply takes a coefficient list, while scripts pass a whole polynomial, so this
// adapter unwraps the argument.
quorvane::MathResult<CharacteristicPolynomial> multiply(const CharacteristicPolynomial& self,
                                                        const CharacteristicPolynomial& other) {
  return self.multiply(other.coefficients);
}

// Apart from make and multiply, the entries bind the core class's own methods directly, so a
// changed signature there reaches scripts through this table.
const ClassRegistration registration{W::info, with_clone_member<W>({
    method<W, &CharacteristicPolynomial::add>("add", "other"),
    constructor<W, &make>("coefficients, variable"),
    method<W, &CharacteristicPolynomial::degree>("degree"),
    method<W, &CharacteristicPolynomial::evaluate>("evaluate", "value"),
    method<W, &CharacteristicPolynomial::format>("format"),
    method<W, &multiply>("multiply", "other"),
    method<W, &CharacteristicPolynomial::to_expression>("toExpression"),
})};

}  // namespace
}  // namespace quorvane_node::generated::characteristic_polynomial
