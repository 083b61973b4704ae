/*
 * Builds the single Legendre record and stores it under "legendre_p", the same name its
 * antiderivative rule uses. Fields common to orthogonal polynomials come from the shared helper,
 * and the rest are set here before the record is moved into the map.
 */
#include "functions/families/legendre.hpp"

#include "functions/evaluators.hpp"
#include "functions/families/notation.hpp"
#include "functions/families/orthogonal_polynomial.hpp"

namespace quorvane::inline functions {

using namespace notation;

LegendreIntelligence::LegendreIntelligence() : FamilyContainer(1) { initialize_legendre_polynomials(); }

void LegendreIntelligence::initialize_legendre_polynomials() {
  const Expression x = sym("x");
  const Expression n = sym("n");
  const Expression t = sym("t");
  // The middle coefficient is 0 because each P_n is purely even or purely odd. The starting values
  // are P_0 = 1 and P_1 = x.
  PolynomialProperties record = orthogonal_record(
      "legendre_p", 'P', PolynomialFamily::Legendre,
      ThreeTermRecurrence{call("legendre_alpha", n), num(0), call("legendre_gamma", n), num(1), x});
  // Constant weight 1 on the interval from -1 to 1.
  record.orthogonality = OrthogonalityData{num(1), num(-1), num(1), call("legendre_norm_squared", n)};
  record.rodrigues_formula = RodriguesFormula{"P_n(x) = (1/2^n n!) d^n/dx^n (x²-1)^n",
                                              call("legendre_rodrigues_norm", n),
                                              call("legendre_rodrigues_weight", {n, x})};
  record.generating_function = GeneratingFunction{call("legendre_generating", {x, t}), GeneratingFunctionType::Ordinary};
  // The value at -1 keeps n symbolic as (-1)^n, so n = 3 gives -1 and n = 4 gives 1.
  record.special_values = {
      value("1", num(1), R"(P_n(1) = 1 \text{ for all } n \geq 0)"),
      value("-1", power(num(-1), n), R"(P_n(-1) = (-1)^n \text{ for all } n \geq 0)"),
      value("0", call("legendre_zero_value", n),
            R"(P_n(0) = \begin{cases} (-1)^{n/2} \frac{(n-1)!!}{n!!} & \text{if } n \text{ even} \\ 0 & \text{if } n \text{ odd} \end{cases})"),
  };
  record.symbolic_expander = &evaluators::expand_legendre_symbolic;
  add("legendre_p", std::move(record));
}

}  // namespace quorvane::functions
