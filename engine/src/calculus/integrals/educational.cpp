/*
 * Produces explanatory text about integration and does not call the integrator. The functions in
 * integration_steps each describe one technique as a list of steps, mixing literal steps with
 * messages built from templates, and wrap the list through the shared explanation helper.
 * IntegrationExplanation::generate works apart from them: it looks at the outermost form of the
 * integrand and picks a short list of lines with a label for the technique.
 */
#include "calculus/integrals/educational.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "calculus/integrals/integral_support.hpp"
#include "core/display.hpp"
#include "core/zero_one.hpp"
#include "educational/message_builder.hpp"

namespace quorvane::inline calculus {
namespace {

std::string show(const Expression& e) { return display_text(e); }

// One message to build: its type and variant select the text, and values pairs placeholder names
// with their replacements. The names are views, so they must outlive the Template; the callers
// here pass string literals.
struct Template {
  MessageType type;
  std::uint8_t variant;
  std::vector<std::pair<std::string_view, std::string>> values;
};

void add_template(std::vector<Step>& steps, const Template& t) {
  MessageBuilder builder(MessageCategory::Calculus, t.type, t.variant);
  for (const auto& [name, value] : t.values) builder.with_substitution(name, value);
  // When the builder yields nothing, no step is added and the explanation goes on without it.
  if (auto step = builder.build()) steps.push_back(std::move(*step));
}

// total is passed in by the caller and not taken from steps.size(), so the two have to be kept in
// agreement by hand. The single rule becomes the whole of rules_used.
StepByStepExplanation explanation(std::vector<Step> steps, Expression initial, Expression final_expression,
                                  std::uint64_t total, std::string rule) {
  StepByStepExplanation out;
  out.initial_expression = std::move(initial);
  out.final_expression = std::move(final_expression);
  out.steps = std::move(steps);
  out.total_steps = total;
  out.rules_used = {std::move(rule)};
  return out;
}

}  // namespace

namespace integration_steps {

// The caller chooses u; whether its derivative really occurs in e is not tested here. The two
// template steps are the second and the last, so the order of these calls is the order the reader
// sees.
StepByStepExplanation explain_u_substitution(const Expression& e, const Expression& u, const Symbol& x) {
  const std::string name(x.name());
  std::vector<Step> steps;
  steps.emplace_back("Identify Substitution Candidate",
                     "Inner function: " + show(u) + " (whose derivative appears in integrand)");
  add_template(steps, {MessageType::USubstitution, 1, {{"substitution", show(u)}, {"expression", show(e)}}});
  steps.emplace_back("Find du", "du/d" + name + " = d/d" + name + "(" + show(u) + ")\ndu = ... d" + name);
  steps.emplace_back("Rewrite Integral", "Substitute u and du into the integral\nintegral(...) du");
  steps.emplace_back("Integrate with Respect to u", "Perform integration in terms of u");
  add_template(steps, {MessageType::USubstitution,
                       4,
                       {{"result_in_u", "F(u)"}, {"substitution", show(u)}, {"final_result", "F(" + show(u) + ")"}}});
  // e stands as both the initial and the final expression because no integration is carried out.
  // The 6 counts four literal steps and two templates, and has to change along with them.
  return explanation(std::move(steps), e, e, 6, "U-Substitution");
}

// F stays a symbol throughout: the steps name F at each bound without working out its value, and
// the final expression is the unevaluated definite integral.
StepByStepExplanation explain_definite_integral(const Expression& e, const Symbol& x, const Expression& lower,
                                                const Expression& upper) {
  const std::string name(x.name());
  std::vector<Step> steps;
  steps.emplace_back("Find Antiderivative", "integral(" + show(e) + " d" + name + ") = F(" + name + ")");
  add_template(steps, {MessageType::DefiniteIntegral,
                       1,
                       {{"lower_bound", show(lower)}, {"upper_bound", show(upper)}, {"antiderivative", "F(x)"}}});
  steps.emplace_back("Evaluate at Upper Bound", "F(" + show(upper) + ") = ...");
  steps.emplace_back("Evaluate at Lower Bound", "F(" + show(lower) + ") = ...");
  steps.emplace_back("Calculate Difference", "F(" + show(upper) + ") - F(" + show(lower) + ")");
  // Four literal steps and one template make the 5.
  return explanation(std::move(steps), e, Expression::definite_integral(e, x, lower, upper), 5,
                     "Fundamental Theorem of Calculus");
}

StepByStepExplanation explain_integration_by_parts(const Expression& u, const Expression& dv, const Symbol& x) {
  const std::string name(x.name());
  // The factors are multiplied back together so that the explanation starts from the integrand;
  // the same product serves as the final expression, as v is never computed.
  const Expression p = integrals::product({u, dv});
  std::vector<Step> steps;
  steps.emplace_back("Identify Integration by Parts", "Product of functions: " + show(u) + " and " + show(dv));
  steps.emplace_back("State Formula", "integral(u dv) = uv - integral(v du)");
  add_template(steps,
               {MessageType::IntegrationByParts, 0, {{"u_choice", show(u)}, {"dv_choice", show(dv) + " d" + name}}});
  steps.emplace_back("Find du and v", "du = d/d" + name + "(" + show(u) + ") d" + name + "\nv = integral(" + show(dv) +
                                          " d" + name + ")");
  steps.emplace_back("Apply Formula", show(u) + "*v - integral(v du)");
  steps.emplace_back("Evaluate Remaining Integral", "Compute integral(v du)");
  steps.emplace_back("Complete Solution", "Combine terms and add constant C");
  // Six literal steps and one template make the 7.
  return explanation(std::move(steps), p, p, 7, "Integration by Parts");
}

// Unlike the substitution and by-parts explanations, this one forms an actual result. For base x
// and exponent 2, n1 is 3 and the result is x^3·3^(−1); for exponent −1, n1 is 0 and the logarithm
// is used.
StepByStepExplanation explain_power_rule(const Expression& base, const Expression& exponent, const Symbol& x) {
  const Expression p = integrals::power(base, exponent);
  std::vector<Step> steps;
  add_template(steps, {MessageType::IntegrationPowerRule, 0, {{"expression", show(p)}, {"exponent", show(exponent)}}});
  const Expression n1 = integrals::sum({exponent, Expression::integer(1)});
  add_template(steps, {MessageType::IntegrationPowerRule,
                       1,
                       {{"expression", show(p)},
                        {"base", show(base)},
                        {"exponent", show(exponent)},
                        {"variable", std::string(x.name())},
                        {"exponent_plus_one", show(n1)}}});
  // With n = −1 the rule is the logarithm, not a division by zero.
  const Expression r = is_zero(n1) ? integrals::ln_abs(base)
                                   : integrals::product({integrals::power(base, n1),
                                                         integrals::power(n1, Expression::integer(-1))});
  steps.emplace_back("Simplify Result", "Result: " + show(r) + " + C");
  return explanation(std::move(steps), p, r, 3, "Power Rule for Integration");
}

StepByStepExplanation explain_constant_rule(const Expression& c, const Symbol& x) {
  std::vector<Step> steps;
  add_template(steps, {MessageType::IntegrationConstantRule, 0, {{"constant", show(c)}}});
  // The result is the product c·x; c is taken to be free of x, which is not tested here.
  const Expression r = integrals::product({c, Expression::symbol(x)});
  steps.emplace_back("Apply Integration",
                     "integral(" + show(c) + " dx) = " + show(c) + "*" + std::string(x.name()) + " + C");
  return explanation(std::move(steps), c, r, 2, "Constant Rule");
}

}  // namespace integration_steps

// Decides by the outermost node, with a look at the direct operands of a product and the base of a
// power. The label is thus a hint about a technique and does not say that the integral can be
// found by it.
IntegrationExplanation IntegrationExplanation::generate(const Expression& e, const Symbol& x) {
  const std::string v(x.name());
  const auto is_var = [&](const Expression& s) { return s.is_symbol() && s.symbol_name() == v; };
  const auto in = [](std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
      if (n == name) return true;
    return false;
  };
  // Shared by symbols other than x and by kinds without a case of their own.
  const auto advanced = [&] {
    return IntegrationExplanation{{"Complex expression: " + show(e), "May require advanced techniques"}, "advanced"};
  };
  switch (e.kind()) {
    case ExprKind::Number:
      return {{"Integrating constant: " + show(e), "Result: " + show(e) + "*" + v + " + C"}, "constant"};
    case ExprKind::Symbol:
      if (!is_var(e)) return advanced();
      return {{"Integrating variable " + v, "Power rule: integral(" + v + " d" + v + ") = " + v + "^2/2 + C"}, "power"};
    case ExprKind::Add:
      return {{"Sum rule: integral of sum = sum of integrals", "Split into " + std::to_string(e.operands().size()) + " terms",
               "Integrate each term separately"},
              "sum"};
    case ExprKind::Mul: {
      // Only direct factors count: in 2·x²·sin(x) the power x² sets none of these flags, so
      // variable stays false.
      bool number = false, variable = false, function = false;
      for (const Expression& f : e.operands()) {
        number |= f.is_number();
        variable |= is_var(f);
        function |= f.is_function();
      }
      // Tested first, so the number decides before the other flags: x·sin(x) is labelled by_parts,
      // 2·x·sin(x) substitution, and 3·sin(x) basic.
      if (!number) return {{"Product integration", "Consider integration by parts or substitution"}, "by_parts"};
      if (variable && function)
        return {{"Possible substitution pattern detected", "Checking for u-substitution opportunity"}, "substitution"};
      return {{"Constant multiple: factor out constant", "Apply linearity of integration"}, "basic"};
    }
    case ExprKind::Pow: {
      const std::string n = show(e.exponent());
      if (is_var(e.base()))
        return {{"Power rule: integral(" + v + "^n d" + v + ") = " + v + "^(n+1)/(n+1) + C", "For n = " + n,
                 "Result: " + v + "^(" + n + " + 1)/(" + n + " + 1) + C"},
                "power"};
      // Reached when the base is not x itself, so sin(x)^2 is labelled trig, while ln(x)^2 falls
      // through to complex.
      if (e.base().is_function() && in(e.base().function_name(), {"sin", "cos", "tan"})) {
        const std::string b = show(e.base());
        return {{"Trigonometric power: " + b + "^" + n, "Apply power reduction identity for " + b,
                 "Rewrite using trig identities", "Integrate the simplified form"},
                "trig"};
      }
      return {{"Complex power expression: " + show(e), "May require advanced techniques"}, "complex"};
    }
    case ExprKind::Function: {
      const std::string& name = e.function_name();
      // The same two lines serve each function; the name affects just the label below, and the
      // argument is not examined, so sin(x) and sin(x^2) are described alike.
      std::vector<std::string> steps{"Table lookup for function: " + name,
                                     "Standard formula for integral(" + show(e) + " d" + v + ")"};
      if (in(name, {"sin", "cos", "tan", "sec", "csc", "cot"})) return {std::move(steps), "trig"};
      if (in(name, {"ln", "exp", "log"})) return {std::move(steps), "table"};
      return {std::move(steps), "function"};
    }
    default: return advanced();
  }
}

}  // namespace quorvane::calculus
