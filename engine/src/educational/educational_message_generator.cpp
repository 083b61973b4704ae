/*
 * Fills message templates to make explanation steps. A category, a message type and a variant
 * number choose the template, and named values are handed to the builder before build makes the
 * step. The two equation lists unwrap each result at once, while the two single-step functions
 * pass an empty optional on to the caller. All values arrive as finished text: nothing here solves
 * an equation or checks a solution.
 */
#include "educational/educational_message_generator.hpp"

#include <utility>

#include "educational/message_builder.hpp"

namespace quorvane::inline educational::EducationalMessageGenerator {
namespace {

// Every key these lists use exists in the registry (the registry test
// walks them).
Step build_existing(const MessageBuilder& builder) { return builder.build().value(); }

}  // namespace

std::vector<Step> linear_equation_steps(std::string_view equation, std::string_view variable,
                                        std::string_view solution) {
  using C = MessageCategory;
  using T = MessageType;
  // Only joins text: variable x and solution 4 give "x(4) + constant", and nothing is evaluated.
  const std::string verification = std::string(variable) + "(" + std::string(solution) + ") + constant";
  std::vector<Step> steps;
  steps.reserve(4);
  // The builder is a temporary that lives to the end of the full expression, long enough for
  // build_existing to read it by reference.
  steps.push_back(build_existing(MessageBuilder(C::LinearEquations, T::Introduction, 0)
                                     .with_substitution("equation", equation)
                                     .with_substitution("variable", variable)));
  steps.push_back(
      build_existing(MessageBuilder(C::LinearEquations, T::Strategy, 0).with_substitution("variable", variable)));
  steps.push_back(build_existing(MessageBuilder(C::LinearEquations, T::Result, 0)
                                     .with_substitution("variable", variable)
                                     .with_substitution("solution", solution)));
  steps.push_back(build_existing(MessageBuilder(C::LinearEquations, T::Verification, 0)
                                     .with_substitution("variable", variable)
                                     .with_substitution("solution", solution)
                                     .with_substitution("verification", verification)));
  return steps;
}

std::vector<Step> quadratic_equation_steps(std::string_view equation, std::string_view variable,
                                           std::string_view a_coeff, std::string_view b_coeff,
                                           std::string_view c_coeff, std::string_view solutions) {
  using C = MessageCategory;
  using T = MessageType;
  std::vector<Step> steps;
  steps.reserve(4);
  steps.push_back(build_existing(MessageBuilder(C::QuadraticEquations, T::Introduction, 0)
                                     .with_substitution("equation", equation)
                                     .with_substitution("variable", variable)));
  // No values are passed, so this step reads the same for every equation.
  steps.push_back(build_existing(MessageBuilder(C::QuadraticEquations, T::Strategy, 0)));
  // The coefficients are not read out of the equation text, so the caller must keep the two
  // consistent.
  steps.push_back(build_existing(MessageBuilder(C::QuadraticEquations, T::Step, 0)
                                     .with_substitution("a_coeff", a_coeff)
                                     .with_substitution("b_coeff", b_coeff)
                                     .with_substitution("c_coeff", c_coeff)
                                     .with_substitution("variable", variable)));
  // The formula is fixed text; only the variable and the solutions change from call to call.
  steps.push_back(build_existing(MessageBuilder(C::QuadraticEquations, T::Result, 0)
                                     .with_substitution("variable", variable)
                                     .with_substitution("solution_formula", "(-b +/- sqrt(Delta))/(2a)")
                                     .with_substitution("solutions", solutions)));
  return steps;
}

// error_type serves as the variant number within the category, so the same number can select a
// different message in another category.
std::optional<Step> error_explanation(MessageCategory category, std::uint8_t error_type,
                                      const std::map<std::string, std::string, std::less<>>& context) {
  MessageBuilder builder(category, MessageType::SpecialCase, error_type);
  // The return value is dropped, so this relies on with_substitution changing the builder itself.
  for (const auto& [name, value] : context) builder.with_substitution(name, value);
  return builder.build();
}

// The category is fixed, so insight_type alone selects the template.
std::optional<Step> mathematical_insight(std::uint8_t insight_type, std::string_view variable) {
  return MessageBuilder(MessageCategory::GeneralMath, MessageType::Insight, insight_type)
      .with_substitution("variable", variable)
      .build();
}

}  // namespace quorvane::educational::EducationalMessageGenerator
