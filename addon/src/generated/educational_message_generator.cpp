// The JavaScript class EducationalMessageGenerator: ready-made steps from
// the message registry. Static methods only.
#include "conversions/message_wrappers.hpp"
#include "conversions/step_wrappers.hpp"
#include "educational/educational_message_generator.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::educational_message_generator {
namespace {

namespace g = quorvane::EducationalMessageGenerator;

// The signed 64-bit variant passes through low_byte before the lookup, so the generator never sees
// the raw number. An empty optional from the generator is handed on as it is, not turned into an
// error here.
std::optional<quorvane::Step> error_explanation(const quorvane::MessageCategory& category, std::int64_t variant,
                                                const Substitutions& substitutions) {
  // The g:: prefix matters: without it the name would mean this wrapper itself.
  return g::error_explanation(category, low_byte(variant), substitutions);
}

// Only the variant is adapted; the variable name goes through unchanged, and the result may again
// be empty.
std::optional<quorvane::Step> mathematical_insight(std::int64_t variant, std::string_view variable) {
  return g::mathematical_insight(low_byte(variant), variable);
}

// The two equation entries bind straight to the generator, having no variant to narrow. Argument
// names follow the C++ parameter order, so reordering one side means reordering the other.
const ClassRegistration registration{JsEducationalMessageGenerator::info, {
    static_method<&error_explanation>("errorExplanation", "category, variant, substitutions"),
    static_method<&g::linear_equation_steps>("linearEquationSteps", "equation, variable, solution"),
    static_method<&mathematical_insight>("mathematicalInsight", "variant, variable"),
    static_method<&g::quadratic_equation_steps>("quadraticEquationSteps", "equation, variable, a, b, c, solutions"),
}};

}  // namespace
}  // namespace quorvane_node::generated::educational_message_generator
