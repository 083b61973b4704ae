/*
 * Fills a family container with the records of sin, cos, tan, cot, sec and csc. The constructor
 * runs three initializers, one per pair, and each passes its rules, values and identities through
 * one helper that puts them into the common record layout. Derivative closures receive the
 * argument expression and antiderivative closures the variable of integration, so both build their
 * result afresh, while identities are fixed expressions in x. No initializer reads what another
 * has added.
 */
#include "functions/families/circular_trig.hpp"

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

using namespace notation;

namespace {

Expression circular_argument() { return sym("x"); }
// Built as π·(1·2^-1) from exact nodes, so no rounded value of π enters the records.
Expression half_pi() { return product(pi(), product(num(1), power(num(2), -1))); }
Expression two_pi() { return product(num(2), pi()); }
// ln(abs(e))
Expression ln_abs(Expression e) { return call("ln", call("abs", std::move(e))); }

// The initialization is positional, so the order here must follow the fields of
// ElementaryProperties. The domain is set to the reals for every caller, and points where a
// function is undefined go into singularities instead. Callers pass string literals as
// wolfram_name, whose text lasts for the whole program.
ElementaryProperties circular_trig_record(DerivativeRule derivative, AntiderivativeRule antiderivative,
                            std::vector<SpecialValue> special_values, std::vector<MathIdentity> identities,
                            Range range, std::vector<Expression> singularities, Expression period,
                            std::string_view wolfram_name) {
  return ElementaryProperties{std::move(derivative),
                              std::move(antiderivative),
                              std::move(special_values),
                              std::move(identities),
                              DomainRangeData{Domain::real(), std::move(range), std::move(singularities)},
                              std::move(period),
                              wolfram_name};
}

Range sine_cosine_range() { return Range::interval(num(-1), num(1)); }

}  // namespace

CircularTrigIntelligence::CircularTrigIntelligence() : FamilyContainer(6) {
  initialize_sin_cos();
  initialize_tan_cot();
  initialize_sec_csc();
}

void CircularTrigIntelligence::initialize_sin_cos() {
  // The simple antiderivative rule takes a function name and a separate factor; here the factor -1
  // carries the sign of -cos(x).
  add("sin", circular_trig_record(DerivativeRule::simple("cos", "cos(x)"),
                    AntiderivativeRule::simple("cos", num(-1), "∫sin(x)dx = -cos(x) + C"),
                    {value("0", num(0), "\\sin(0) = 0"), value("π/2", num(1), "\\sin(\\frac{\\pi}{2}) = 1"),
                     value("π", num(0), "\\sin(\\pi) = 0")},
                    {MathIdentity{"Pythagorean Identity",
                                  sum(power(call("sin", circular_argument()), 2), power(call("cos", circular_argument()), 2)), num(1),
                                  {"x ∈ ℝ"}}},
                    sine_cosine_range(), {}, two_pi(), "Sin"));

  // The derivative needs a closure because of its minus sign: the simple derivative rule used for
  // sin names a function and has no place for a factor.
  add("cos", circular_trig_record(DerivativeRule::custom([](const Expression& u) { return negated(call("sin", u)); }, "-sin(x)"),
                    AntiderivativeRule::simple("sin", num(1), "∫cos(x)dx = sin(x) + C"),
                    {value("0", num(1), "\\cos(0) = 1"), value("π/2", num(0), "\\cos(\\frac{\\pi}{2}) = 0"),
                     value("π", num(-1), "\\cos(\\pi) = -1"), value("3π/2", num(0), "\\cos(\\frac{3\\pi}{2}) = 0"),
                     value("2π", num(1), "\\cos(2\\pi) = 1")},
                    {}, sine_cosine_range(), {}, two_pi(), "Cos"));
}

void CircularTrigIntelligence::initialize_tan_cot() {
  // The antiderivative checks by differentiation: -ln|cos(x)| gives sin(x)/cos(x). The one listed
  // singularity π/2 stands for the others through the period π, so adding π gives 3π/2. In the
  // identity, sin_over_cos is a single named call, not a quotient built from sin and cos.
  add("tan", circular_trig_record(DerivativeRule::custom([](const Expression& u) { return power(call("sec", u), 2); }, "sec²(x)"),
                    AntiderivativeRule::custom(
                        [](const Symbol& v) { return negated(ln_abs(call("cos", Expression::symbol(v)))); },
                        "∫tan(x)dx = -ln|cos(x)| + C"),
                    {value("0", num(0), "\\tan(0) = 0"), value("π/4", num(1), "\\tan(\\frac{\\pi}{4}) = 1")},
                    {MathIdentity{"Tangent Identity", call("tan", circular_argument()), call("sin_over_cos", circular_argument()), {"cos(x) ≠ 0"}}},
                    Range::real(), {half_pi()}, pi(), "Tan"));

  // The minus sign goes outside the square: at π/4, csc² is 2 and the derivative is -2, whereas
  // negating csc before squaring would lose the sign. There is no special value at 0, which is
  // listed as a singularity.
  add("cot", circular_trig_record(DerivativeRule::custom([](const Expression& u) { return negated(power(call("csc", u), 2)); },
                                           "-csc²(x)"),
                    AntiderivativeRule::custom([](const Symbol& v) { return ln_abs(call("sin", Expression::symbol(v))); },
                                               "∫cot(x)dx = ln|sin(x)| + C"),
                    {value("π/4", num(1), "\\cot(\\frac{\\pi}{4}) = 1")},
                    {MathIdentity{"Cotangent Identity", call("cot", circular_argument()), call("cos_over_sin", circular_argument()), {"sin(x) ≠ 0"}}},
                    Range::real(), {num(0)}, pi(), "Cot"));
}

void CircularTrigIntelligence::initialize_sec_csc() {
  // The two empty lists are the special values and the identities, told apart only by their
  // position.
  add("sec", circular_trig_record(DerivativeRule::custom(
                        [](const Expression& u) { return product(call("sec", u), call("tan", u)); }, "sec(x)·tan(x)"),
                    AntiderivativeRule::custom(
                        [](const Symbol& v) {
                          const Expression t = Expression::symbol(v);
                          // The derivative of sec + tan is sec·(tan + sec), so dividing by sec +
                          // tan leaves sec.
                          return ln_abs(sum(call("sec", t), call("tan", t)));
                        },
                        "∫sec(x)dx = ln|sec(x)+tan(x)| + C"),
                    {}, {}, Range::real(), {half_pi()}, two_pi(), "Sec"));

  add("csc", circular_trig_record(DerivativeRule::custom(
                        [](const Expression& u) { return product(num(-1), call("csc", u), call("cot", u)); },
                        "-csc(x)·cot(x)"),
                    AntiderivativeRule::custom(
                        [](const Symbol& v) {
                          const Expression t = Expression::symbol(v);
                          // The outer minus is needed: csc + cot has the derivative -csc·(cot +
                          // csc), so the logarithm alone would give -csc.
                          return negated(ln_abs(sum(call("csc", t), call("cot", t))));
                        },
                        "∫csc(x)dx = -ln|csc(x)+cot(x)| + C"),
                    {}, {}, Range::real(), {num(0)}, two_pi(), "Csc"));
}

}  // namespace quorvane::functions
