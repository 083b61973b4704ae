/*
 * Fills a family container with the single record for abs: calculus rules, special values,
 * identities, domain and range. The rules are closures that build a new expression from the
 * argument or variable they are given, while the identities are fixed expressions over placeholder
 * symbols.
 */
#include "functions/families/absolute_value.hpp"

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

using namespace notation;

AbsoluteValueIntelligence::AbsoluteValueIntelligence() : FamilyContainer(1) { initialize_abs(); }

void AbsoluteValueIntelligence::initialize_abs() {
  // These symbols serve the identities only; the two rules must not use them, as they have to work
  // for any argument or variable name.
  const Expression x = sym("x");
  const Expression a = sym("a");
  const Expression b = sym("b");
  add("abs",
      ElementaryProperties{
          .derivative_rule = DerivativeRule::custom(
              [](const Expression& u) { return product(u, reciprocal(call("abs", u))); }, "x/|x| for x ≠ 0"),
          .antiderivative_rule = AntiderivativeRule::custom(
              [](const Symbol& v) {
                // The variable of integration comes from the caller. For t < 0 the result t·|t|/2
                // equals -t²/2, whose derivative -t is |t|, so one formula covers both signs.
                const Expression t = Expression::symbol(v);
                return product(frac(1, 2), product(t, call("abs", t)));
              },
              "∫|x|dx = x|x|/2 + C"),
          .special_values = {value("0", num(0), "|0| = 0"), value("1", num(1), "|1| = 1"),
                             value("-1", num(1), "|-1| = 1")},
          .identities =
              {
                  MathIdentity{"Even Function", call("abs", negated(x)), call("abs", x), {"x ∈ ℝ"}},
                  MathIdentity{"Product Rule", call("abs", product(a, b)), product(call("abs", a), call("abs", b)),
                               {"a, b ∈ ℂ"}},
                  MathIdentity{"Quotient Rule", call("abs", product(a, reciprocal(b))),
                               product(call("abs", a), reciprocal(call("abs", b))), {"a, b ∈ ℂ, b ≠ 0"}},
              },
          .domain_range = DomainRangeData{Domain::real(), Range::interval(num(0), Expression::infinity()), {}},
          .periodicity = std::nullopt,
          .wolfram_name = std::nullopt,
      });
}

}  // namespace quorvane::functions
