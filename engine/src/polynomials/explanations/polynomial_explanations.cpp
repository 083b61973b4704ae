/*
 * Writes step-by-step explanations of a polynomial gcd, a division and the extraction of a
 * polynomial's content. Each explain function opens by stating the task, leaves early when a
 * special case settles it, and otherwise calls the real algorithm and reports what came out. On
 * the way it adds steps by kind to a Steps object, which takes their wording from one table, and
 * finish hands them to create_explanation to be framed with their rules. Errors of the algorithms
 * are not passed on to the caller; the explanation still ends with an expression.
 */
#include "polynomials/explanations/polynomial_explanations.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "polynomials/polynomial_gcd.hpp"
#include "core/display.hpp"
#include "polynomials/classification.hpp"
#include "polynomials/degree_cache.hpp"
#include "polynomials/educational/gcd_texts.hpp"
#include "polynomials/properties.hpp"
#include "polynomials/symbolic_division.hpp"
#include "core/zero_one.hpp"
#include "educational/explanation_frame.hpp"
#include "educational/message_builder.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline polynomials {
namespace {

// Every step these explanations write: a title, a description template
// with {name} placeholders and the rule it records.
enum class StepKind : std::uint8_t {
  // The order of the kinds is the order of the rows in kStepTexts, which are found by position. A
  // new kind goes in at the same place in both; a swapped pair still compiles and gives steps the
  // wrong words.
  GcdOpening,
  IntegerGcd,
  ZeroFirst,
  ZeroSecond,
  CoprimeWithOne,
  Analysis,
  Selection,
  ModularOverview,
  ContentExtraction,
  CrtReconstruction,
  TrialDivision,
  EuclideanAlgorithm,
  GcdResult,
  GcdError,
  DivisionOpening,
  DividendNotPolynomial,
  DivisorNotPolynomial,
  IdentifyDegrees,
  DivisionByZero,
  DivisorDegreeTooHigh,
  TrivialQuotient,
  LongDivision,
  DivisionComplete,
  DivisionError,
  FactorizationOpening,
  FactorNotPolynomial,
  ExtractContent,
  AlreadyPrimitive,
  ContentFound,
  PrimitivePart,
  Count,
};

struct StepText {
  const char* title;
  const char* description;
  const char* rule;
};

// Count fixes the length, so a row too many does not compile, whereas a row too few would leave
// null pointers at the end. The names in braces have to match the keys passed to add.
constexpr std::array<StepText, static_cast<std::size_t>(StepKind::Count)> kStepTexts{{
    {"Polynomial GCD", "Compute GCD of {a} and {b}", "Initial"},
    {"Integer GCD", "Both inputs are integers. Using Euclidean algorithm:\nGCD({a}, {b}) = {g}", "Euclidean Algorithm"},
    {"Zero Input", "GCD(0, b) = |b|\nResult: {b}", "Zero Property"},
    {"Zero Input", "GCD(a, 0) = |a|\nResult: {a}", "Zero Property"},
    {"Coprime with 1", "GCD with 1 is always 1", "Identity Property"},
    {"Analyze Polynomial Characteristics",
     "Variables: {variables} ({variate})\nMaximum degree: {degree}\nCharacteristics: {characteristics}", "Analysis"},
    {"Algorithm Selection", "{text}", "Selection"},
    {"Zippel Modular GCD Overview", "{text}", "Algorithm Description"},
    {"Content Extraction", "{text}", "Step 1"},
    {"CRT Reconstruction", "{text}", "Step 2-3"},
    {"Trial Division Verification", "{text}", "Step 4"},
    {"Euclidean Algorithm",
     "The polynomial GCD is computed using the Euclidean algorithm:\n1. Divide larger degree polynomial by smaller\n"
     "2. Replace larger with remainder\n3. Repeat until remainder is zero\n4. Last non-zero remainder is the GCD",
     "Algorithm"},
    {"GCD Result", "GCD({a}, {b}) = {g}", "Final"},
    {"Error", "GCD computation failed: {error}", "Error"},
    {"Polynomial Division", "Divide {p} by {d} with respect to {x}", "Initial"},
    {"Not a Polynomial", "The dividend {p} is not a polynomial in {x}", "Validation"},
    {"Not a Polynomial", "The divisor {d} is not a polynomial in {x}", "Validation"},
    {"Identify Degrees", "Dividend degree: {dp}\nDivisor degree: {dd}", "Degree Computation"},
    {"Division by Zero", "Cannot divide by zero polynomial", "Error"},
    {"Divisor Degree Too High",
     "Since divisor degree ({dd}) > dividend degree ({dp}), quotient = 0 and remainder = dividend",
     "Degree Comparison"},
    {"Result", "Quotient: 0\nRemainder: {p}", "Final"},
    {"Long Division Algorithm", "Repeatedly divide leading terms until remainder degree < divisor degree", "Algorithm"},
    {"Division Complete", "Quotient: {q}\nRemainder: {r}\n\nVerification: {p} = ({d}) * ({q}) + ({r})", "Result"},
    {"Error", "Division failed: {error}", "Error"},
    {"Polynomial Factorization", "Factor {p} with respect to {x}", "Initial"},
    {"Not a Polynomial", "{p} is not a polynomial in {x}", "Validation"},
    {"Extract Content", "Find the GCD of all coefficients (the content)", "Content Extraction"},
    {"Already Primitive", "Content = 1, polynomial is already primitive", "Content Check"},
    {"Content Found", "Content = {c}", "GCD of Coefficients"},
    {"Primitive Part", "Divide by content to get primitive polynomial", "Content Division"},
}};

using Values = std::map<std::string, std::string, std::less<>>;

// Collects the steps of one explanation.
class Steps {
 public:
  // The values may hold names that the template does not use, as callers pass one map to several
  // steps. Count is no valid kind: it would index past the table.
  void add(StepKind kind, const Values& values, const Expression& shown) {
    const StepText& text = kStepTexts[static_cast<std::size_t>(kind)];
    steps_.push_back(shown_step(text.title, fill_placeholders(text.description, values), text.rule, shown));
  }
  // Moves the collected steps out, so it has to be the last call on the object.
  StepByStepExplanation finish(const Expression& initial, const Expression& final_expression) {
    return create_explanation(initial, final_expression, std::move(steps_));
  }

 private:
  std::vector<Step> steps_;
};

std::string text_of(const Expression& e) { return display_text(e); }
std::string name_of(const Symbol& x) { return std::string(x.name()); }

// The variables of a, then those of b under a name not yet present, in one
// fixed order (name, then type).
std::vector<Symbol> gcd_variables(const Expression& a, const Expression& b) {
  // Names are compared rather than whole symbols, so when a and b hold one name with different
  // types, a's symbol stays and b's is left out.
  SymbolSet of_a, of_b;
  collect_vars_impl(a, of_a);
  collect_vars_impl(b, of_b);
  std::vector<Symbol> out(of_a.begin(), of_a.end());
  for (const Symbol& s : of_b)
    if (std::none_of(out.begin(), out.end(), [&](const Symbol& t) { return t.name() == s.name(); }))
      out.push_back(s);
  // Sorting fixes which variable comes first, and add_method_steps measures the degree in that
  // one.
  std::sort(out.begin(), out.end(), symbol_order);
  return out;
}

void add_method_steps(Steps& steps, const Expression& a, const Expression& b) {
  const std::vector<Symbol> variables = gcd_variables(a, b);
  const std::size_t n = variables.size();
  std::int64_t degree_bound = 0;
  if (n > 0) {
    // The larger of the two degrees in the first variable; a degree that does not exist counts as
    // 0, and without variables the bound stays 0. For x^12 and x^4 + 1 it is 12.
    degree_bound = std::max(degree(a, variables[0]).value_or(0), degree(b, variables[0]).value_or(0));
  }
  std::string names;
  for (const Symbol& s : variables) names += (names.empty() ? "" : ", ") + name_of(s);
  steps.add(StepKind::Analysis,
            {{"variables", n == 0 ? "constant" : names},
             {"variate", n < 2 ? "univariate" : "multivariate"},
             {"degree", std::to_string(degree_bound)},
             {"characteristics", degree_bound <= 9 ? "low-degree (classical methods efficient)"
                                                   : "high-degree (modular methods preferred)"}},
            a);
  // Both flags are derived from the bound. With one variable, a bound of 12 sets neither and the
  // high degree decides; 15 sets the sparse flag; 20 sets both, and the sparse reason is printed
  // because it is tested first.
  steps.add(StepKind::Selection,
            {{"text", explain_selection_rationale(n < 2, degree_bound, degree_bound >= 15, degree_bound >= 20)}}, a);
  // Splits as explain_selection_rationale does, where the classical choice comes out for fewer
  // than two variables and a bound of at most 9. The cutoff has to change in both places, or the
  // steps describe another method than the one selected.
  if (degree_bound >= 10 || n >= 2) {
    steps.add(StepKind::ModularOverview, {{"text", algorithm_overview()}}, a);
    steps.add(StepKind::ContentExtraction, {{"text", explain_content_extraction()}}, a);
    steps.add(StepKind::CrtReconstruction, {{"text", explain_crt_reconstruction()}}, a);
    steps.add(StepKind::TrialDivision, {{"text", explain_trial_division()}}, a);
  } else {
    steps.add(StepKind::EuclideanAlgorithm, {}, a);
  }
}

}  // namespace

StepByStepExplanation create_explanation(const Expression& initial, const Expression& final_expression,
                                         std::vector<Step> steps) {
  std::vector<std::string> rules;
  rules.reserve(steps.size());
  // Copies the rules before the steps are moved away: one per step, in step order, repeats
  // included.
  for (const Step& step : steps) rules.push_back(step.rule_applied);
  return framed_explanation(initial, final_expression, std::move(steps), std::move(rules));
}

// Settles the easy pairs before naming a method, and the order of the tests matters. Two integers
// go first, so 0 and 6 are reported as an integer gcd; the zero steps are left for pairs such as 0
// and x + 1, which gives x + 1.
StepByStepExplanation explain_poly_gcd_impl(const Expression& a, const Expression& b) {
  Steps steps;
  const Values operands{{"a", text_of(a)}, {"b", text_of(b)}};
  steps.add(StepKind::GcdOpening, operands, a);
  if (a.is_integer() && b.is_integer()) {
    // The integer gcd as polynomial_gcd gives it: 0 for two zeros, 2^63
    // exactly for -2^63.
    auto g = polynomial_gcd(a, b);
    const Expression value = g ? std::move(g).value() : Expression::integer(1);
    Values values = operands;
    values["g"] = text_of(value);
    steps.add(StepKind::IntegerGcd, values, value);
    return steps.finish(a, value);
  }
  if (is_zero(a)) {
    steps.add(StepKind::ZeroFirst, operands, b);
    return steps.finish(a, b);
  }
  if (is_zero(b)) {
    steps.add(StepKind::ZeroSecond, operands, a);
    return steps.finish(a, a);
  }
  if (is_one(a) || is_one(b)) {
    steps.add(StepKind::CoprimeWithOne, {}, Expression::integer(1));
    return steps.finish(a, Expression::integer(1));
  }
  add_method_steps(steps, a, b);
  auto g = polynomial_gcd(a, b);
  if (!g) {
    // The final expression is 1 here, as for coprime operands; the closing step with the rule
    // "Error" tells the two apart.
    steps.add(StepKind::GcdError, {{"error", g.error().fmt_display()}}, a);
    return steps.finish(a, Expression::integer(1));
  }
  Values values = operands;
  values["g"] = text_of(g.value());
  steps.add(StepKind::GcdResult, values, g.value());
  return steps.finish(a, g.value());
}

// Fills one map of values as facts become known, so a step can name only what was computed before
// it. The final expression is the quotient, and the remainder appears in the step text alone. A
// non-polynomial operand, a zero divisor or an error of poly_div ends the explanation with p
// itself.
StepByStepExplanation explain_poly_division_impl(const Expression& p, const Expression& d, const Symbol& x) {
  Steps steps;
  Values values{{"p", text_of(p)}, {"d", text_of(d)}, {"x", name_of(x)}};
  steps.add(StepKind::DivisionOpening, values, p);
  if (!is_polynomial_in_impl(p, x)) {
    steps.add(StepKind::DividendNotPolynomial, values, p);
    return steps.finish(p, p);
  }
  if (!is_polynomial_in_impl(d, x)) {
    steps.add(StepKind::DivisorNotPolynomial, values, d);
    return steps.finish(p, p);
  }
  const std::int64_t dp = degree(p, x).value_or(0);
  const std::int64_t dd = degree(d, x).value_or(0);
  values["dp"] = std::to_string(dp);
  values["dd"] = std::to_string(dd);
  steps.add(StepKind::IdentifyDegrees, values, p);
  if (is_zero(d)) {
    steps.add(StepKind::DivisionByZero, values, d);
    return steps.finish(p, p);
  }
  // Only a strictly smaller degree stops here: x + 1 by x^2 has 1 < 2 and gives quotient 0. Equal
  // degrees go on, as x + 3 by x + 1 does, with quotient 1 and remainder 2.
  if (dp < dd) {
    steps.add(StepKind::DivisorDegreeTooHigh, values, p);
    steps.add(StepKind::TrivialQuotient, values, Expression::integer(0));
    return steps.finish(p, Expression::integer(0));
  }
  steps.add(StepKind::LongDivision, values, p);
  auto division = poly_div(p, d, x);
  if (!division) {
    steps.add(StepKind::DivisionError, {{"error", division.error().fmt_display()}}, p);
    return steps.finish(p, p);
  }
  const auto& [q, r] = division.value();
  values["q"] = text_of(q);
  values["r"] = text_of(r);
  steps.add(StepKind::DivisionComplete, values, q);
  return steps.finish(p, q);
}

// Splits off the content and goes no further into the primitive part. x serves the polynomial test
// and the wording, while polynomial_content is given p alone.
StepByStepExplanation explain_poly_factorization_impl(const Expression& p, const Symbol& x) {
  Steps steps;
  const Values values{{"p", text_of(p)}, {"x", name_of(x)}};
  steps.add(StepKind::FactorizationOpening, values, p);
  if (!is_polynomial_in_impl(p, x)) {
    steps.add(StepKind::FactorNotPolynomial, values, p);
    return steps.finish(p, p);
  }
  steps.add(StepKind::ExtractContent, {}, p);
  const Expression c = polynomial_content(p);
  if (c.is_integer() && c.integer_value() == 1) {
    steps.add(StepKind::AlreadyPrimitive, {}, p);
    return steps.finish(p, p);
  }
  steps.add(StepKind::ContentFound, {{"c", text_of(c)}}, c);
  Expression primitive = p;
  // A zero content has no inverse, so p is then kept undivided. Otherwise p is multiplied by c^-1:
  // with content 6, 6x^2 + 12x + 18 becomes x^2 + 2x + 3.
  if (!is_zero(c)) {
    const std::array<Expression, 2> factors{p, simplify_power(c, Expression::integer(-1))};
    primitive = simplify_multiplication(factors);
  }
  steps.add(StepKind::PrimitivePart, {}, primitive);
  const std::array<Expression, 2> product{c, primitive};
  return steps.finish(p, simplify_multiplication(product));
}

}  // namespace quorvane::polynomials
