/*
 * Builds reference records for seven special functions: LaTeX relations, known values, limiting
 * behaviour and, for the two Bessel kinds, a differential equation. One builder per function
 * passes its data to record(), which fills in the shared fields, and get_all_properties pairs the
 * results with their names. No function is evaluated here: the relations are text for display,
 * while the special values are expressions.
 */
#include "functions/families/special_functions.hpp"

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

using namespace notation;

namespace {

RecurrenceRule relation(std::string name, std::string latex) { return RecurrenceRule{std::move(name), std::move(latex), {}}; }

AsymptoticBehavior asymptotics(std::string large_argument, std::string finite_point) {
  return AsymptoticBehavior{std::move(large_argument), std::move(finite_point), num(1)};
}

// J_n and Y_n are independent solutions of the same equation, so both Bessel builders attach this
// one record.
DifferentialEquation bessel_equation() {
  return DifferentialEquation{"z^2 y'' + z y' + (z^2 - n^2)y = 0", {}, 2};
}

// Every special record is differentiable and has no antiderivative rule.
SpecialProperties record(std::vector<RecurrenceRule> relations, std::vector<SpecialValue> special_values,
                         std::optional<AsymptoticBehavior> asymptotic_behavior,
                         std::optional<std::string_view> wolfram_name) {
  // Designated initializers must follow the order in which the fields are declared, so a new field
  // has to be inserted here at its declared position.
  return SpecialProperties{
      .has_derivative = true,
      .has_antiderivative = false,
      .antiderivative_rule = std::nullopt,
      .recurrence_relations = std::move(relations),
      .differential_equation = std::nullopt,
      .special_values = std::move(special_values),
      .asymptotic_behavior = std::move(asymptotic_behavior),
      .wolfram_name = wolfram_name,
  };
}

Expression sqrt_pi() { return call("sqrt", pi()); }
// π^k ÷ d
Expression pi_power_over(std::int64_t k, std::int64_t d) { return Expression::div(power(pi(), k), num(d)); }

// The half-integer values follow from the functional equation and Γ(1/2) = √π: Γ(3/2) = 1/2·√π =
// √π/2, then Γ(5/2) = 3/2·√π/2 = 3√π/4.
SpecialProperties gamma() {
  return record({relation("Functional equation", "\\Gamma(z+1) = z \\cdot \\Gamma(z)")},
                {value("1", num(1), "\\Gamma(1) = 1"), value("2", num(1), "\\Gamma(2) = 1"),
                 value("1/2", Expression::mul(std::vector<Expression>{sqrt_pi()}), "\\Gamma(1/2) = \\sqrt{\\pi}"),
                 value("3/2", Expression::div(sqrt_pi(), num(2)), "\\Gamma(3/2) = \\frac{\\sqrt{\\pi}}{2}"),
                 value("5/2", Expression::div(product(num(3), sqrt_pi()), num(4)),
                       "\\Gamma(5/2) = \\frac{3\\sqrt{\\pi}}{4}")},
                asymptotics("\\Gamma(z) \\sim \\sqrt{2\\pi/z} (z/e)^z \\text{ (Stirling's approximation)}",
                            "\\Gamma(z) \\sim 1/z \\text{ for } z \\to 0^+"),
                "Gamma");
}

// The key "1, 1" lists both arguments in one string. The value agrees with the gamma record:
// B(1,1) = Γ(1)Γ(1)/Γ(2) = 1.
SpecialProperties beta() {
  return record({relation("Symmetry", "B(a,b) = B(b,a)")}, {value("1, 1", num(1), "B(1,1) = 1")}, std::nullopt,
                "Beta");
}

// The relation is the logarithmic derivative of gamma's functional equation: ln Γ(z+1) = ln z + ln
// Γ(z) differentiates to the extra 1/z.
SpecialProperties digamma() {
  return record({relation("Recurrence relation", "\\psi(z+1) = \\psi(z) + \\frac{1}{z}")}, {}, std::nullopt,
                std::nullopt);
}

// Carries just the shared flags: the lists are empty and the optionals unset, so code that reads
// these records must accept both.
SpecialProperties polygamma() { return record({}, {}, std::nullopt, std::nullopt); }

// The Bessel functions of the first (letter J) and second (letter Y) kind
// share their relations up to the letter.
std::vector<RecurrenceRule> bessel_relations(const std::string& f) {
  // The letter is spliced into the text, so f = "J" turns the last entry into J_{-n}(z) = (-1)^n
  // J_n(z). That reflection is a rule for integer orders n.
  return {relation("Sum relation", f + "_{n-1}(z) + " + f + "_{n+1}(z) = \\frac{2n}{z}" + f + "_n(z)"),
          relation("Difference relation", f + "_{n-1}(z) - " + f + "_{n+1}(z) = 2" + f + "'_n(z)"),
          relation("Reflection formula", f + "_{-n}(z) = (-1)^n " + f + "_n(z)")};
}

SpecialProperties bessel_j() {
  // Keys give the order first, then the argument. The condition n > 0 stands in the LaTeX alone,
  // so the key "n, 0" does not exclude n = 0, which has its own entry with the value 1.
  SpecialProperties r = record(
      bessel_relations("J"),
      {value("0, 0", num(1), "J_0(0) = 1"), value("n, 0", num(0), "J_n(0) = 0 \\text{ for } n > 0")},
      asymptotics("J_n(z) \\sim \\sqrt{\\frac{2}{\\pi z}} \\cos\\left(z - \\frac{n\\pi}{2} - \\frac{\\pi}{4}\\right)",
                  "J_0(0) = 1, J_n(0) = 0 \\text{ for } n > 0"),
      std::nullopt);
  // Assigned afterwards because record() takes no equation and leaves the field unset.
  r.differential_equation = bessel_equation();
  return r;
}

// One symbolic entry serves n = 0 as well, where J needs two, since Y_n has no finite value at the
// origin. The large-argument form is J's with sine in place of cosine: same amplitude, a quarter
// period apart.
SpecialProperties bessel_y() {
  SpecialProperties r = record(
      bessel_relations("Y"),
      {value("n, 0", Expression::negative_infinity(), "Y_n(0) = -\\infty \\text{ (logarithmic singularity)}")},
      asymptotics("Y_n(z) \\sim \\sqrt{\\frac{2}{\\pi z}} \\sin\\left(z - \\frac{n\\pi}{2} - \\frac{\\pi}{4}\\right)",
                  "Y_n(0) = -\\infty \\text{ (logarithmic singularity)}"),
      std::nullopt);
  r.differential_equation = bessel_equation();
  return r;
}

// The functional equation links the negative arguments to the positive ones. At s = -1 it reads
// 2^-1 · π^-2 · sin(-π/2) · Γ(2) · ζ(2) = 1/2 · 1/π² · (-1) · 1 · π²/6 = -1/12, the value listed.
SpecialProperties zeta() {
  return record(
      {relation("Functional equation",
                "\\zeta(s) = 2^s \\pi^{s-1} \\sin\\left(\\frac{\\pi s}{2}\\right) \\Gamma(1-s) \\zeta(1-s)")},
      {value("0", frac(-1, 2), "\\zeta(0) = -\\frac{1}{2}"), value("-1", frac(-1, 12), "\\zeta(-1) = -\\frac{1}{12}"),
       value("2", pi_power_over(2, 6), "\\zeta(2) = \\frac{\\pi^2}{6}"),
       value("4", pi_power_over(4, 90), "\\zeta(4) = \\frac{\\pi^4}{90}"),
       value("6", pi_power_over(6, 945), "\\zeta(6) = \\frac{\\pi^6}{945}"),
       value("8", pi_power_over(8, 9450), "\\zeta(8) = \\frac{\\pi^8}{9450}"),
       value("10", pi_power_over(10, 93555), "\\zeta(10) = \\frac{\\pi^{10}}{93555}"),
       value("-5", frac(-1, 252), "\\zeta(-5) = -\\frac{1}{252}"), value("-7", frac(1, 240), "\\zeta(-7) = \\frac{1}{240}")},
      asymptotics("\\zeta(s) \\to 1 \\text{ as } \\text{Re}(s) \\to \\infty",
                  "\\zeta(s) \\text{ has pole at } s=1 \\text{ with residue } 1"),
      "Zeta");
}

}  // namespace

// A vector keeps the order of insertion, so the order of these calls is what callers see. Each
// SpecialProperties is converted to FunctionProperties as its pair is built.
std::vector<std::pair<std::string, FunctionProperties>> SpecialIntelligence::get_all_properties() {
  std::vector<std::pair<std::string, FunctionProperties>> all;
  all.reserve(7);
  all.emplace_back("gamma", gamma());
  all.emplace_back("beta", beta());
  all.emplace_back("digamma", digamma());
  all.emplace_back("polygamma", polygamma());
  all.emplace_back("bessel_j", bessel_j());
  all.emplace_back("bessel_y", bessel_y());
  all.emplace_back("zeta", zeta());
  return all;
}

}  // namespace quorvane::functions
