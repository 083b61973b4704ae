// The JavaScript class ODEExamples: the five worked examples by name, all
// at once, and looked up exactly. Static methods only.
#include <array>
#include <string_view>

#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"
#include "runtime/keyword.hpp"

namespace quorvane_node::generated::o_d_e_examples {
namespace {

using E = quorvane::ODEExamples;

// The names of the worked examples; any other name gives null.
struct ExampleNames {
  static constexpr std::array<std::string_view, 5> words{"separable_simple", "exponential_growth",
                                                         "linear_first_order", "product_separable",
                                                         "initial_value_problem"};
};

std::optional<quorvane::ODEExplanation> get_example(const Keyword<ExampleNames>& name) {
  return E::get_example(name.text);
}

const ClassRegistration registration{JsODEExamples::info, {
    static_method<&E::all_examples>("allExamples"),
    static_method<&E::example_names>("exampleNames"),
    static_method<&E::exponential_growth>("exponentialGrowth"),
    static_method<&get_example>("getExample", "name"),
    static_method<&E::initial_value_problem>("initialValueProblem"),
    static_method<&E::linear_first_order>("linearFirstOrder"),
    static_method<&E::product_separable>("productSeparable"),
    static_method<&E::separable_simple>("separableSimple"),
}};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_examples
