/*
 * Fills the family's table with the records for exp and sqrt when the object is constructed. Each
 * record pairs symbolic rules with display text, special values and one identity. The rules are
 * builders, run later on whatever argument or variable the caller supplies, while the values and
 * identities are built here once.
 */
#include "functions/families/exponential.hpp"

#include "functions/families/notation.hpp"
#include "functions/families/sqrt.hpp"

namespace quorvane::inline functions {

using namespace notation;

ExponentialIntelligence::ExponentialIntelligence() : FamilyContainer(2) {
  initialize_exp();
  initialize_sqrt();
}

void ExponentialIntelligence::initialize_exp() {
  const Expression x = sym("x");
  const Expression y = sym("y");
  // Since exp is its own derivative and antiderivative, the simple rules just name exp again, the
  // second with coefficient 1.
  add("exp", ElementaryProperties{
                 .derivative_rule = DerivativeRule::simple("exp", "exp(x)"),
                 .antiderivative_rule = AntiderivativeRule::simple("exp", num(1), "∫exp(x)dx = exp(x) + C"),
                 .special_values = {value("0", num(1), "e^0 = 1"), value("1", Expression::e(), "e^1 = e")},
                 .identities = {MathIdentity{"Exponential Law", call("exp", sum(x, y)),
                                             product(call("exp", x), call("exp", y)), {"x, y ∈ ℝ"}}},
                 .domain_range = DomainRangeData{Domain::real(), Range::positive(), {}},
                 .periodicity = std::nullopt,
                 .wolfram_name = "Exp",
             });
}

void ExponentialIntelligence::initialize_sqrt() {
  const Expression x = sym("x");
  add("sqrt",
      ElementaryProperties{
          .derivative_rule = DerivativeRule::custom(
              // The halves are made once, with the rule.
              [half = frac(1, 2), minus_half = frac(-1, 2)](const Expression& u) {
                // Gives the outer derivative in terms of the argument u, without a factor for the
                // derivative of u itself. For u = 4 it stands for 1/2 · 4^(-1/2) = 1/4.
                return product(half, power(u, minus_half));
              },
              "1/(2√x)"),
          .antiderivative_rule = AntiderivativeRule::custom(sqrt_antiderivative, "∫√x dx = (2/3)x^(3/2) + C"),
          .special_values = {value("0", num(0), "\\sqrt{0} = 0"), value("1", num(1), "\\sqrt{1} = 1")},
          .identities = {MathIdentity{"Power Rule", call("sqrt", x), power(x, product(num(1), power(num(2), -1))),
                                      {"x ≥ 0"}}},
          .domain_range = DomainRangeData{Domain::real(), Range::positive(), {}},
          .periodicity = std::nullopt,
          .wolfram_name = "Sqrt",
      });
}

}  // namespace quorvane::functions
