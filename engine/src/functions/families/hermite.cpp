/*
 * Builds the single Hermite record and stores it under "hermite". The shared orthogonal_record
 * helper supplies the family, recurrence, evaluation method and antiderivative, and the code here
 * adds what is particular to Hermite. The record is moved into the map last, so every field must
 * be set before that call.
 */
#include "functions/families/hermite.hpp"

#include "functions/evaluators.hpp"
#include "functions/families/notation.hpp"
#include "functions/families/orthogonal_polynomial.hpp"

namespace quorvane::inline functions {

using namespace notation;

HermiteIntelligence::HermiteIntelligence() : FamilyContainer(1) { initialize_hermite_polynomials(); }

void HermiteIntelligence::initialize_hermite_polynomials() {
  const Expression x = sym("x");
  const Expression n = sym("n");
  const Expression t = sym("t");
  // The recurrence starts from H_0 = 1 and H_1 = 2x. The minus sign sits inside the third
  // coefficient, -2n, so H_2 = 2x·2x - 2·1·1 = 4x² - 2.
  PolynomialProperties record =
      orthogonal_record("hermite", 'H', PolynomialFamily::Hermite,
                        ThreeTermRecurrence{num(2), num(0), product(num(-2), n), num(1), product(num(2), x)});
  record.orthogonality = OrthogonalityData{call("gaussian_weight", x), negated(infinity_symbol()), infinity_symbol(),
                                           call("hermite_norm_squared", n)};
  record.rodrigues_formula = RodriguesFormula{"H_n(x) = (-1)^n e^{x²} d^n/dx^n e^{-x²}", power(num(-1), n),
                                              call("gaussian_weight", x)};
  record.generating_function =
      GeneratingFunction{call("hermite_generating", {x, t}), GeneratingFunctionType::Exponential};
  record.special_values = {
      value("0", call("hermite_zero_value", n),
            R"(H_n(0) = \begin{cases} (-1)^{n/2} \frac{n!}{(n/2)!} 2^{-n/2} & \text{if } n \text{ even} \\ 0 & \text{if } n \text{ odd} \end{cases})"),
  };
  record.symbolic_expander = &evaluators::expand_hermite_symbolic;
  add("hermite", std::move(record));
}

}  // namespace quorvane::functions
