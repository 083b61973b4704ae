#pragma once
// The five families of step generators: each holds the texts about one
// function and explains its evaluation as the family's fixed sequence of
// steps. The function name passed to generate_steps is not read; the
// arguments appear only as their display texts joined by ", ".
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "educational/step_generator.hpp"
#include "functions/properties/polynomial_properties.hpp"

namespace quorvane::inline functions {

// (input, value) pairs of known values; steps show only their number.
using KnownValues = std::span<const std::pair<std::string_view, std::string_view>>;

// The display texts of the arguments joined by ", "; empty for none.
std::string format_args(std::span<const Expression> args);

// What the circular, exponential and logarithmic generators know.
struct FunctionFacts {
  std::string latex_name, description;
  KnownValues special_values;
  std::string domain, range;
};

struct InverseTrigFacts {
  std::string function_name, latex_name, description, domain, range;
};

struct PolynomialFacts {
  std::string function_name, notation, description, recurrence;
  KnownValues base_cases;
  PolynomialFamily family;
};

struct NumberTheoryFacts {
  std::string function_name, latex_name, description, formula;
  KnownValues special_values;
  std::string domain;
};

// A generator holding its facts; get_mathematical_context is their
// description in every family.
template <class Facts>
struct FactsStepGenerator : StepGenerator {
  Facts facts;
  explicit FactsStepGenerator(Facts facts) : facts(std::move(facts)) {}
  std::string get_mathematical_context() const override { return facts.description; }
};

struct TrigStepGenerator final : FactsStepGenerator<FunctionFacts> {
  using FactsStepGenerator::FactsStepGenerator;
  std::vector<Step> generate_steps(std::string_view, std::span<const Expression> args) const override;
};

struct ExpLogStepGenerator final : FactsStepGenerator<FunctionFacts> {
  using FactsStepGenerator::FactsStepGenerator;
  std::vector<Step> generate_steps(std::string_view, std::span<const Expression> args) const override;
};

struct InverseTrigStepGenerator final : FactsStepGenerator<InverseTrigFacts> {
  using FactsStepGenerator::FactsStepGenerator;
  std::vector<Step> generate_steps(std::string_view, std::span<const Expression> args) const override;
};

struct PolynomialStepGenerator final : FactsStepGenerator<PolynomialFacts> {
  using FactsStepGenerator::FactsStepGenerator;
  std::vector<Step> generate_steps(std::string_view, std::span<const Expression> args) const override;
};

struct NumberTheoryStepGenerator final : FactsStepGenerator<NumberTheoryFacts> {
  using FactsStepGenerator::FactsStepGenerator;
  std::vector<Step> generate_steps(std::string_view, std::span<const Expression> args) const override;
};

}  // namespace quorvane::functions
