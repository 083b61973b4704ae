#pragma once
// Five worked first-order examples, rebuilt on every request from fixed
// data: teaching material, nothing in them comes from a solver.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "calculus/ode/educational/ode_explanation.hpp"

namespace quorvane::inline calculus {

struct ODEExamples {
  static ODEExplanation separable_simple();
  static ODEExplanation exponential_growth();
  static ODEExplanation linear_first_order();
  static ODEExplanation product_separable();
  static ODEExplanation initial_value_problem();

  // The five in catalogue order.
  static std::vector<ODEExplanation> all_examples();
  static std::vector<std::string> example_names();
  // The example of exactly this name (case and all), or none.
  static std::optional<ODEExplanation> get_example(std::string_view name);
};

}  // namespace quorvane::calculus
