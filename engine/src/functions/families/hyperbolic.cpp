/*
 * Builds the table of hyperbolic functions and their inverses during construction. A local helper
 * makes a record from the parts that all of them have, and sinh, cosh and tanh then get an
 * antiderivative and an identity before being moved into the map. Derivatives that are a single
 * call use a simple rule, and the others use a lambda that builds the expression from the argument
 * u.
 */
#include "functions/families/hyperbolic.hpp"

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

using namespace notation;

namespace {

Expression hyperbolic_argument() { return sym("x"); }

// 1 + (-1)·f(u)^2
Expression one_minus_square_of(std::string_view name, const Expression& u) {
  // Serves both tanh and coth, whose derivatives share this form. With tanh at u = 0 it stands for
  // 1 - 0² = 1, the slope of tanh at the origin.
  return sum(num(1), negated(power(call(name, u), 2)));
}
// 1·e^-1
Expression one_over(Expression e) { return product(num(1), reciprocal(std::move(e))); }

MathIdentity hyperbolic_identity() {
  // The left side is one named call rather than a difference of two squares, so it matches only an
  // expression written with that name. sinh and cosh each get their own copy.
  return MathIdentity{"Hyperbolic Identity", call("cosh_squared_minus_sinh_squared", hyperbolic_argument()), num(1), {"x ∈ ℝ"}};
}

// The fields every record of the family fills; the rest stay empty.
ElementaryProperties record(DerivativeRule derivative, std::vector<SpecialValue> special_values, Domain domain,
                            Range range, std::vector<Expression> singularities = {}) {
  return ElementaryProperties{
      .derivative_rule = std::move(derivative),
      .antiderivative_rule = std::nullopt,
      .special_values = std::move(special_values),
      .identities = {},
      .domain_range = DomainRangeData{std::move(domain), std::move(range), std::move(singularities)},
      .periodicity = std::nullopt,
      .wolfram_name = std::nullopt,
  };
}

}  // namespace

HyperbolicIntelligence::HyperbolicIntelligence() : FamilyContainer(9) {
  initialize_sinh_cosh();
  initialize_tanh();
  initialize_extended();
  initialize_inverse();
}

void HyperbolicIntelligence::initialize_sinh_cosh() {
  // The antiderivative and identity are assigned after record() returns, since it leaves them
  // empty, and before the move into the map. There is no sign change between sinh and cosh in
  // either direction, unlike sin and cos.
  ElementaryProperties sinh = record(DerivativeRule::simple("cosh", "cosh(x)"),
                                     {value("0", num(0), "\\sinh(0) = 0")}, Domain::real(), Range::real());
  sinh.antiderivative_rule = AntiderivativeRule::simple("cosh", num(1), "∫sinh(x)dx = cosh(x) + C");
  sinh.identities = {hyperbolic_identity()};
  add("sinh", std::move(sinh));

  ElementaryProperties cosh = record(DerivativeRule::simple("sinh", "sinh(x)"),
                                     {value("0", num(1), "\\cosh(0) = 1")}, Domain::real(), Range::positive());
  cosh.antiderivative_rule = AntiderivativeRule::simple("sinh", num(1), "∫cosh(x)dx = sinh(x) + C");
  cosh.identities = {hyperbolic_identity()};
  add("cosh", std::move(cosh));
}

void HyperbolicIntelligence::initialize_tanh() {
  ElementaryProperties tanh =
      record(DerivativeRule::custom([](const Expression& u) { return one_minus_square_of("tanh", u); }, "1 - tanh²(x)"),
             {value("0", num(0), "\\tanh(0) = 0")}, Domain::real(), Range::interval(num(-1), num(1)));
  // Differentiating ln(cosh(v)) gives sinh(v)/cosh(v), which is tanh(v). cosh is at least 1 for
  // real v, so the logarithm needs no absolute value.
  tanh.antiderivative_rule = AntiderivativeRule::custom(
      [](const Symbol& v) { return call("ln", call("cosh", Expression::symbol(v))); }, "∫tanh(x)dx = ln(cosh(x)) + C");
  tanh.identities = {MathIdentity{"Hyperbolic Tangent Identity", call("tanh", hyperbolic_argument()), call("sinh_over_cosh", hyperbolic_argument()),
                                  {"x ∈ ℝ"}}};
  add("tanh", std::move(tanh));
}

void HyperbolicIntelligence::initialize_extended() {
  // The product holds three factors, with -1 carrying the sign. At u = 0 it stands for -1·1·0 = 0,
  // which fits the maximum of sech there.
  add("sech", record(DerivativeRule::custom(
                         [](const Expression& u) { return product(num(-1), call("sech", u), call("tanh", u)); },
                         "-sech(x)·tanh(x)"),
                     {value("0", num(1), "\\text{sech}(0) = 1")}, Domain::real(), Range::interval(num(0), num(1))));
  // The domain given is the whole real line, and the singularity list is what marks 0 as excluded.
  // No special value is listed for 0, because csch has none there. The coth record follows the
  // same pattern.
  add("csch", record(DerivativeRule::custom(
                         [](const Expression& u) { return product(num(-1), call("csch", u), call("coth", u)); },
                         "-csch(x)·coth(x)"),
                     {}, Domain::real(), Range::real(), {num(0)}));
  add("coth", record(DerivativeRule::custom([](const Expression& u) { return one_minus_square_of("coth", u); },
                                            "1 - coth²(x)"),
                     {}, Domain::real(), Range::real(), {num(0)}));
}

void HyperbolicIntelligence::initialize_inverse() {
  // The asinh and acosh derivatives differ only in the constant under the root, +1 or -1. For u =
  // 2 they stand for 1/√5 and 1/√3.
  add("asinh", record(DerivativeRule::custom(
                          [](const Expression& u) { return one_over(call("sqrt", sum(power(u, 2), num(1)))); },
                          "1/√(x²+1)"),
                      {value("0", num(0), "\\text{asinh}(0) = 0")}, Domain::real(), Range::real()));
  add("acosh", record(DerivativeRule::custom(
                          [](const Expression& u) { return one_over(call("sqrt", sum(power(u, 2), num(-1)))); },
                          "1/√(x²-1)"),
                      {value("1", num(0), "\\text{acosh}(1) = 0")}, Domain::real(), Range::positive()));
  // The ends of the domain are listed as singularities too, because 1 - u² is 0 at both -1 and 1.
  // At u = 0 the derivative is 1.
  add("atanh", record(DerivativeRule::custom(
                          [](const Expression& u) { return one_over(sum(num(1), negated(power(u, 2)))); }, "1/(1-x²)"),
                      {value("0", num(0), "\\text{atanh}(0) = 0")}, Domain::interval(num(-1), num(1)), Range::real(),
                      {num(-1), num(1)}));
}

}  // namespace quorvane::functions
