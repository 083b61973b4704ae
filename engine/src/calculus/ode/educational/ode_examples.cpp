/*
 * Assembles fixed ODE explanations from expressions and texts written in by hand and passed
 * through the step factory. A constant table maps each name to its builder function; the two
 * listings and the lookup all read that table, so its order is the order callers see. No
 * antiderivative is computed here: a change to an example's equation needs its integrals and texts
 * changed by hand as well.
 */
#include "calculus/ode/educational/ode_examples.hpp"

#include "calculus/named_call.hpp"
#include "calculus/ode/canonical.hpp"

namespace quorvane::inline calculus {

namespace {

using F = ODEStepFactory;

// Pairs a name with a plain function pointer, so the table can be constexpr while an explanation
// is built only when the pointer is called.
struct Catalogue {
  std::string_view name;
  ODEExplanation (*build)();
};

// The size is spelled out: a sixth entry needs the 5 raised, and a size larger than the list would
// leave null build pointers that all_examples would call.
constexpr std::array<Catalogue, 5> kCatalogue = {{
    {"separable_simple", &ODEExamples::separable_simple},
    {"exponential_growth", &ODEExamples::exponential_growth},
    {"linear_first_order", &ODEExamples::linear_first_order},
    {"product_separable", &ODEExamples::product_separable},
    {"initial_value_problem", &ODEExamples::initial_value_problem},
}};

Expression x() { return Expression::symbol("x"); }
Expression y() { return Expression::symbol("y"); }
Expression one() { return Expression::integer(1); }
// x²/2
Expression half_x_squared() {
  // The quotient is held as x² · 2⁻¹, a product with a negative power.
  return ode::product({simplify_power(x(), Expression::integer(2)), simplify_power(Expression::integer(2), Expression::integer(-1))});
}
// 1/y
Expression reciprocal_y() { return ode::product({one(), ode::reciprocal(y())}); }
// ln(abs(y)), the antiderivative of 1/y
Expression log_abs_y() { return named_call("ln", {named_call("abs", {y()})}); }

// The steps of dy/dx = x: separate, integrate 1 dy and x dx.
std::vector<ODESolutionStep> integrate_x_steps(const std::string& type, const std::string& justification) {
  // The left side integrates 1 to y and the right side x to x²/2. Callers append their own closing
  // step after these four.
  return {
      F::detection(type, x(), justification),
      F::separation(x(), x(), "x", "1"),
      F::integration(one(), y(), Symbol("y"), "left"),
      F::integration(x(), half_x_squared(), Symbol("x"), "right"),
  };
}

}  // namespace

ODEExplanation ODEExamples::separable_simple() {
  std::vector<ODESolutionStep> steps = integrate_x_steps(
      "separable",
      "The right-hand side depends only on x, so we can write dy/dx = g(x)·h(y) where g(x) = x and h(y) = 1");
  steps.push_back(F::solution_construction(y(), y(), "algebraic rearrangement"));
  return ODEExplanation(y(), std::move(steps), "Separable",
                        "Variable separation: Separate variables and integrate both sides");
}

ODEExplanation ODEExamples::exponential_growth() {
  // Here g is 1 and h is y, so the left integral is that of 1/y, giving ln(abs(y)), and the right
  // one that of 1, giving x.
  std::vector<ODESolutionStep> steps = {
      F::detection("separable (exponential)", y(), "Can be written as dy/dx = 1·y, where g(x) = 1 and h(y) = y"),
      F::separation(y(), reciprocal_y(), "1", "y"),
      F::integration(reciprocal_y(), log_abs_y(), Symbol("y"), "left"),
      F::integration(one(), x(), Symbol("x"), "right"),
      F::solution_construction(y(), y(), "exponentiation and constant manipulation"),
  };
  return ODEExplanation(y(), std::move(steps), "Separable (Exponential Growth)",
                        "Separation and integration yields exponential solution");
}

ODEExplanation ODEExamples::linear_first_order() {
  // The right-hand side is x − y. Moving −y to the left gives dy/dx + 1·y = x, hence P = 1 and Q =
  // x in the step's text.
  const Expression equation = ode::sum({x(), ode::negated(y())});
  std::vector<ODESolutionStep> steps = {
      F::detection("linear first-order", equation,
                   "Can be written as dy/dx + P(x)y = Q(x) where P(x) = 1 and Q(x) = x"),
  };
  return ODEExplanation(y(), std::move(steps), "Linear First-Order", "Integrating factor method: μ(x) = e^(∫P(x)dx)");
}

ODEExplanation ODEExamples::product_separable() {
  // The product splits into g = x and h = y, so the integrals are ln(abs(y)) and x²/2, the two
  // sides quoted in the method text.
  const Expression p = ode::product({x(), y()});
  std::vector<ODESolutionStep> steps = {
      F::detection("separable (product form)", p,
                   "Equation dy/dx = xy can be written as dy/y = x dx (product of functions of different variables)"),
      F::separation(p, reciprocal_y(), "x", "y"),
      F::integration(reciprocal_y(), log_abs_y(), Symbol("y"), "left"),
      F::integration(x(), half_x_squared(), Symbol("x"), "right"),
      F::solution_construction(y(), y(), "exponentiation and constant simplification"),
  };
  return ODEExplanation(y(), std::move(steps), "Separable (Product Form)",
                        "Separate and integrate: ln|y| = x²/2 + C → y = C·e^(x²/2)");
}

ODEExplanation ODEExamples::initial_value_problem() {
  std::vector<ODESolutionStep> steps = integrate_x_steps(
      "separable with initial condition", "Standard separable form dy/dx = g(x) with initial condition y(0) = 1");
  ODESolutionStep construct = F::solution_construction(y(), y(), "applying initial condition y(0) = 1");
  // Replacing the factory's general description after the step is built leaves its latex field
  // correct, since that is derived from before and after alone. The constant follows from y = x²/2
  // + C at x = 0, y = 1: 1 = 0 + C.
  construct.description = "Substitute x = 0, y = 1 into general solution to find C = 1";
  steps.push_back(std::move(construct));
  return ODEExplanation(y(), std::move(steps), "Initial Value Problem",
                        "Solve general solution, then apply initial condition to find constant");
}

std::vector<ODEExplanation> ODEExamples::all_examples() {
  std::vector<ODEExplanation> out;
  for (const Catalogue& entry : kCatalogue) out.push_back(entry.build());
  return out;
}

std::vector<std::string> ODEExamples::example_names() {
  std::vector<std::string> out;
  for (const Catalogue& entry : kCatalogue) out.emplace_back(entry.name);
  return out;
}

std::optional<ODEExplanation> ODEExamples::get_example(std::string_view name) {
  // Only the matching entry is built; the other builders are not called.
  for (const Catalogue& entry : kCatalogue)
    if (entry.name == name) return entry.build();
  return std::nullopt;
}

}  // namespace quorvane::calculus
