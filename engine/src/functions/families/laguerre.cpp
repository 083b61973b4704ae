/*
 * Builds the single Laguerre record and stores it under "laguerre". The shared helper fills the
 * common fields, then the weight, formulas, special value and expander are added, and the finished
 * record is moved into the map.
 */
#include "functions/families/laguerre.hpp"

#include "functions/evaluators.hpp"
#include "functions/families/notation.hpp"
#include "functions/families/orthogonal_polynomial.hpp"

namespace quorvane::inline functions {

using namespace notation;

LaguerreIntelligence::LaguerreIntelligence() : FamilyContainer(1) { initialize_laguerre_polynomials(); }

void LaguerreIntelligence::initialize_laguerre_polynomials() {
  const Expression x = sym("x");
  const Expression n = sym("n");
  const Expression t = sym("t");
  // The three coefficients depend on n, so they stay as named calls on n. The last two entries are
  // the starting values L_0 = 1 and L_1 = 1 - x.
  PolynomialProperties record = orthogonal_record(
      "laguerre", 'L', PolynomialFamily::Laguerre,
      ThreeTermRecurrence{call("laguerre_alpha", n), call("laguerre_beta", n), call("laguerre_gamma", n), num(1),
                          sum(num(1), negated(x))});
  // The weight e^(-x) makes the integrals converge on the half-line from 0. The norm is 1 for
  // every n, so it needs no call on n.
  record.orthogonality = OrthogonalityData{call("exp", negated(x)), num(0), infinity_symbol(), num(1)};
  record.rodrigues_formula = RodriguesFormula{"L_n(x) = (e^x/n!) d^n/dx^n (x^n e^{-x})",
                                              call("laguerre_rodrigues_norm", n),
                                              call("laguerre_rodrigues_weight", {n, x})};
  record.generating_function = GeneratingFunction{call("laguerre_generating", {x, t}), GeneratingFunctionType::Ordinary};
  record.special_values = {value("0", num(1), R"(L_n(0) = 1 \text{ for all } n \geq 0)")};
  record.symbolic_expander = &evaluators::expand_laguerre_symbolic;
  add("laguerre", std::move(record));
}

}  // namespace quorvane::functions
