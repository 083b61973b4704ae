/*
 * Builds the records of the two Chebyshev families. Each starts from a shared orthogonal
 * polynomial record, gets its own orthogonality data, generating function, special values and
 * expander, and is then moved into the container, so every field must be set before the add call.
 */
#include "functions/families/chebyshev.hpp"

#include "functions/evaluators.hpp"
#include "functions/families/notation.hpp"
#include "functions/families/orthogonal_polynomial.hpp"

namespace quorvane::inline functions {

using namespace notation;

ChebyshevIntelligence::ChebyshevIntelligence() : FamilyContainer(2) { initialize_chebyshev_polynomials(); }

void ChebyshevIntelligence::initialize_chebyshev_polynomials() {
  const Expression x = sym("x");
  const Expression n = sym("n");
  const Expression t = sym("t");

  // The recurrence 2x·P_n - P_(n-1) starts from 1 and x, so the next polynomial is 2x·x - 1 = 2x²
  // - 1.
  PolynomialProperties first = orthogonal_record("chebyshev_first", 'T', PolynomialFamily::Chebyshev,
                                                 ThreeTermRecurrence{num(2), num(0), num(-1), num(1), x});
  first.orthogonality =
      OrthogonalityData{call("chebyshev_weight", x), num(-1), num(1), call("chebyshev_norm_squared", n)};
  first.rodrigues_formula = RodriguesFormula{"T_n(x) = cos(n arccos(x))", num(1), call("chebyshev_weight", x)};
  first.generating_function =
      GeneratingFunction{call("chebyshev_generating", {x, t}), GeneratingFunctionType::Ordinary};
  first.special_values = {
      value("1", num(1), R"(T_n(1) = 1 \text{ for all } n \geq 0)"),
      value("-1", power(num(-1), n), R"(T_n(-1) = (-1)^n \text{ for all } n \geq 0)"),
  };
  // The expander takes only the degree and writes its result in x; above kMaxOrthogonalDegree it
  // returns the unevaluated call.
  first.symbolic_expander = &evaluators::expand_chebyshev_first_symbolic;
  add("chebyshev_first", std::move(first));

  // Only the second starting value differs from the first kind: 2x instead of x, which makes the
  // next polynomial 2x·2x - 1 = 4x² - 1.
  PolynomialProperties second =
      orthogonal_record("chebyshev_second", 'U', PolynomialFamily::Chebyshev,
                        ThreeTermRecurrence{num(2), num(0), num(-1), num(1), product(num(2), x)});
  // The explicit empty vector makes the norm a call without arguments, as it does not depend on n.
  second.orthogonality =
      OrthogonalityData{call("chebyshev_u_weight", x), num(-1), num(1), call("chebyshev_u_norm", std::vector<Expression>{})};
  second.generating_function =
      GeneratingFunction{call("chebyshev_u_generating", {x, t}), GeneratingFunctionType::Ordinary};
  // For n = 2, 4x² - 1 at x = 1 gives 3, which is n + 1.
  second.special_values = {value("1", sum(n, num(1)), "U_n(1) = n + 1")};
  second.symbolic_expander = &evaluators::expand_chebyshev_second_symbolic;
  add("chebyshev_second", std::move(second));
}

}  // namespace quorvane::functions
