/*
 * Fills a family container with a single record, sqrt: its derivative and antiderivative rules,
 * exact values, identities and domain data. The constructor does all the work through
 * initialize_sqrt, and the antiderivative is a free function that the record refers to.
 */
#include "functions/families/sqrt.hpp"

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

using namespace notation;

// The power rule raises the exponent from 1/2 to 3/2 and divides by it, hence the factor 2/3;
// differentiating gives 2/3 · 3/2 · x^(1/2) back.
Expression sqrt_antiderivative(const Symbol& variable) {
  return product(frac(2, 3), power(Expression::symbol(variable), frac(3, 2)));
}

SqrtIntelligence::SqrtIntelligence() : FamilyContainer(1) { initialize_sqrt(); }

void SqrtIntelligence::initialize_sqrt() {
  // These symbols serve the identities alone. The derivative lambda works on its argument u and
  // captures nothing, so it can outlive this call. The power identity needs abs because x may be
  // negative: sqrt((-3)^2) is 3.
  const Expression x = sym("x");
  const Expression a = sym("a");
  const Expression b = sym("b");
  add("sqrt",
      ElementaryProperties{
          .derivative_rule = DerivativeRule::custom(
              [](const Expression& u) { return product(num(1), reciprocal(product(num(2), call("sqrt", u)))); },
              "d/dx sqrt(x) = 1/(2*sqrt(x)) for x > 0"),
          .antiderivative_rule = AntiderivativeRule::custom(sqrt_antiderivative, "∫sqrt(x)dx = (2/3)x^(3/2) + C"),
          .special_values = {value("0", num(0), "\\sqrt{0} = 0"), value("1", num(1), "\\sqrt{1} = 1"),
                             value("4", num(2), "\\sqrt{4} = 2"), value("9", num(3), "\\sqrt{9} = 3")},
          .identities =
              {
                  MathIdentity{"Product Rule", call("sqrt", product(a, b)), product(call("sqrt", a), call("sqrt", b)),
                               {"a, b ≥ 0"}},
                  MathIdentity{"Power Simplification", call("sqrt", power(x, 2)), call("abs", x), {"x ∈ ℝ"}},
              },
          .domain_range =
              DomainRangeData{Domain::union_of({Domain::interval(num(0), Expression::infinity()), Domain::complex()}),
                              Range::interval(num(0), Expression::infinity()),
                              {}},
          .periodicity = std::nullopt,
          .wolfram_name = std::nullopt,
      });
}

}  // namespace quorvane::functions
