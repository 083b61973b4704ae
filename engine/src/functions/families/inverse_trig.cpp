/*
 * Builds the table of the six inverse trigonometric functions in one pass during construction.
 * Small helpers form the radicals and sums that the derivative and antiderivative lambdas share,
 * so each pair of related functions differs mainly in sign and range. arcsin, arccos and arctan
 * carry an antiderivative, while the other three leave it empty.
 */
#include "functions/families/inverse_trig.hpp"

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

using namespace notation;

namespace {

// sqrt(1 + (-1)·u^2)
Expression sqrt_one_minus_square(const Expression& u) { return call("sqrt", sum(num(1), negated(power(u, 2)))); }
// abs(u)·sqrt(u^2 + (-1))
Expression abs_times_sqrt_square_minus_one(const Expression& u) {
  // The absolute value keeps the result the same for u and -u. For u = -2 it stands for 2·√3, so
  // the arcsec derivative stays positive on the negative branch as well.
  return product(call("abs", u), call("sqrt", sum(power(u, 2), num(-1))));
}
// 1 + u^2
Expression one_plus_square(const Expression& u) { return sum(num(1), power(u, 2)); }
// x·f(x)
Expression variable_times_call(std::string_view name, const Expression& x) { return product(x, call(name, x)); }

// The bounds are exact multiples of the symbol for pi, -1/2·π and 1/2·π, not decimals.
Range symmetric_half_pi() { return Range::interval(product(frac(-1, 2), pi()), product(frac(1, 2), pi())); }
Range zero_to_pi() { return Range::interval(num(0), pi()); }

// Special values, identities, singularities and periodicity are left empty for the whole family.
// Passing std::nullopt as the antiderivative records that the table holds no rule for it.
ElementaryProperties inverse_trig_record(DerivativeRule derivative, std::optional<AntiderivativeRule> antiderivative,
                            Domain domain, Range range, std::string_view wolfram_name) {
  return ElementaryProperties{
      .derivative_rule = std::move(derivative),
      .antiderivative_rule = std::move(antiderivative),
      .special_values = {},
      .identities = {},
      .domain_range = DomainRangeData{std::move(domain), std::move(range), {}},
      .periodicity = std::nullopt,
      .wolfram_name = wolfram_name,
  };
}

Domain arc_sine_domain() { return Domain::interval(num(-1), num(1)); }

}  // namespace

InverseTrigIntelligence::InverseTrigIntelligence() : FamilyContainer(6) { initialize_inverse_trig(); }

void InverseTrigIntelligence::initialize_inverse_trig() {
  add("arcsin",
      inverse_trig_record(DerivativeRule::custom([](const Expression& u) { return reciprocal(sqrt_one_minus_square(u)); },
                                    "1/√(1-x²)"),
             AntiderivativeRule::custom(
                 [](const Symbol& v) {
                   const Expression x = Expression::symbol(v);
                   // Integration by parts. Differentiating x·arcsin(x) leaves an extra x/√(1-x²),
                   // which the derivative of √(1-x²) cancels.
                   return sum(variable_times_call("arcsin", x), sqrt_one_minus_square(x));
                 },
                 "∫arcsin(x)dx = x·arcsin(x) + √(1-x²) + C"),
             arc_sine_domain(), symmetric_half_pi(), "ArcSin"));

  add("arccos",
      inverse_trig_record(DerivativeRule::custom([](const Expression& u) { return negated(reciprocal(sqrt_one_minus_square(u))); },
                                    "-1/√(1-x²)"),
             AntiderivativeRule::custom(
                 [](const Symbol& v) {
                   const Expression x = Expression::symbol(v);
                   // The root is subtracted here, because the derivative of arccos has the
                   // opposite sign to that of arcsin.
                   return sum(variable_times_call("arccos", x), negated(sqrt_one_minus_square(x)));
                 },
                 "∫arccos(x)dx = x·arccos(x) - √(1-x²) + C"),
             arc_sine_domain(), zero_to_pi(), "ArcCos"));

  add("arctan",
      inverse_trig_record(DerivativeRule::custom([](const Expression& u) { return reciprocal(one_plus_square(u)); }, "1/(1+x²)"),
             AntiderivativeRule::custom(
                 [](const Symbol& v) {
                   const Expression x = Expression::symbol(v);
                   // The derivative of the logarithm term is -x/(1+x²), which cancels the extra
                   // term from x·arctan(x). 1 + x² is at least 1 for real x, so the logarithm
                   // needs no absolute value.
                   return sum(variable_times_call("arctan", x), product(frac(-1, 2), call("ln", one_plus_square(x))));
                 },
                 "∫arctan(x)dx = x·arctan(x) - ½ln(1+x²) + C"),
             Domain::real(), symmetric_half_pi(), "ArcTan"));

  add("arcsec",
      inverse_trig_record(DerivativeRule::custom([](const Expression& u) { return reciprocal(abs_times_sqrt_square_minus_one(u)); },
                                    "1/(|x|·√(x²-1))"),
             std::nullopt, Domain::real(), zero_to_pi(), "ArcSec"));

  add("arccsc", inverse_trig_record(DerivativeRule::custom(
                           [](const Expression& u) { return negated(reciprocal(abs_times_sqrt_square_minus_one(u))); },
                           "-1/(|x|·√(x²-1))"),
                       std::nullopt, Domain::real(), symmetric_half_pi(), "ArcCsc"));

  // The range from 0 to π goes with arccot(x) = π/2 - arctan(x), which is why the derivative is
  // just the negated arctan one. On this branch arccot(-1) is 3π/4, not -π/4.
  add("arccot",
      inverse_trig_record(DerivativeRule::custom([](const Expression& u) { return negated(reciprocal(one_plus_square(u))); },
                                    "-1/(1+x²)"),
             std::nullopt, Domain::real(), zero_to_pi(), "ArcCot"));
}

}  // namespace quorvane::functions
