/*
 * Turns the stored texts about a function and the display form of its arguments into an ordered
 * list of explanatory steps. Each generate_steps first renders the arguments once through
 * format_args, then hands a fixed table of titles and descriptions to steps_of, which builds the
 * vector in table order. Nothing is evaluated here: the closing step names the call and ends in
 * fixed wording, and known values contribute only their count. The generators read their facts and
 * change no state, so calls do not depend on one another.
 */
#include "functions/education/step_generators.hpp"

#include "core/display.hpp"

namespace quorvane::inline functions {
namespace {

// The steps of one family: (title, description) in order, each made as
// Step(title, description).
std::vector<Step> steps_of(std::initializer_list<std::pair<std::string_view, std::string>> rows) {
  // Row order becomes step order, so moving a row in a caller's table reorders the explanation the
  // user sees.
  std::vector<Step> steps;
  steps.reserve(rows.size());
  // The elements of an initializer_list are const and its array lasts only for the call, so both
  // texts are copied into the Step.
  for (const auto &[title, description] : rows) steps.emplace_back(std::string(title), description);
  return steps;
}

// Drops each "arc" and copies all other characters: "arcsin" gives "sin", while "asin" would come
// back unchanged. The index moves by three or by one, so the loop ends.
std::string without_arc(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    // Near the end substr returns fewer than three characters, which cannot equal "arc", so no
    // separate length test is needed.
    if (name.substr(i, 3) == "arc") {
      i += 3;
    } else {
      out += name[i++];
    }
  }
  return out;
}

}  // namespace

std::string format_args(std::span<const Expression> args) {
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ", ";
    // fmt_display appends to out, so the separator has to be written before it; two arguments x
    // and 2 give "x, 2".
    fmt_display(args[i], out);
  }
  return out;
}

std::vector<Step> TrigStepGenerator::generate_steps(std::string_view, std::span<const Expression> args) const {
  const std::string a = format_args(args);
  return steps_of({
      {"Function Type", "Trigonometric function: " + facts.latex_name},
      {"Mathematical Context", facts.description},
      {"Domain", "Valid inputs: " + facts.domain},
      {"Range", "Possible outputs: " + facts.range},
      {"Input Analysis", "Evaluating " + facts.latex_name + "(" + a + ")"},
      {"Special Values", "Checking " + std::to_string(facts.special_values.size()) + " known special values"},
      {"Result", facts.latex_name + "(" + a + ") = computed result"},
  });
}

std::vector<Step> ExpLogStepGenerator::generate_steps(std::string_view, std::span<const Expression> args) const {
  const std::string a = format_args(args);
  return steps_of({
      {"Function Type", "Exponential/Logarithmic: " + facts.latex_name},
      {"Mathematical Context", facts.description},
      {"Domain", "Valid inputs: " + facts.domain},
      {"Range", "Possible outputs: " + facts.range},
      {"Input Analysis", "Evaluating " + facts.latex_name + " at " + a},
      {"Special Value Check", "Checking " + std::to_string(facts.special_values.size()) + " special values"},
      {"Result", facts.latex_name + "(" + a + ") = computed result"},
  });
}

// The computation step names the forward function through without_arc, so a function_name of
// "arccos" reads "Finding angle whose cos gives ...".
std::vector<Step> InverseTrigStepGenerator::generate_steps(std::string_view, std::span<const Expression> args) const {
  const std::string a = format_args(args);
  return steps_of({
      {"Function Type", "Inverse trigonometric: " + facts.latex_name},
      {"Mathematical Context", facts.description},
      {"Domain Restriction", "Input must be in: " + facts.domain},
      {"Range (Principal Branch)", "Output will be in: " + facts.range},
      {"Input Validation", "Checking if " + a + " is in valid domain"},
      {"Computation", "Finding angle whose " + without_arc(facts.function_name) + " gives " + a},
      {"Result", facts.latex_name + "(" + a + ") = computed angle"},
  });
}

// Uses notation for the written form and function_name for the call name, so both texts must
// describe the same polynomial.
std::vector<Step> PolynomialStepGenerator::generate_steps(std::string_view, std::span<const Expression> args) const {
  const std::string a = format_args(args);
  return steps_of({
      {"Polynomial Family", std::string(polynomial_family_name(facts.family)) + " polynomials"},
      {"Mathematical Context", facts.description},
      {"Input", "Computing " + facts.function_name + " for " + a},
      {"Notation", facts.notation + "(" + a + ")"},
      {"Recurrence Relation", facts.recurrence},
      {"Base Cases", std::to_string(facts.base_cases.size()) + " base cases known"},
      {"Computation Method", "Using three-term recurrence relation"},
      {"Result", facts.notation + "(" + a + ") = computed polynomial"},
  });
}

std::vector<Step> NumberTheoryStepGenerator::generate_steps(std::string_view, std::span<const Expression> args) const {
  const std::string a = format_args(args);
  return steps_of({
      {"Function Type", "Number Theory: " + facts.latex_name},
      {"Mathematical Context", facts.description},
      {"Formula", facts.formula},
      {"Domain", "Valid inputs: " + facts.domain},
      {"Input", "Computing " + facts.function_name + " for " + a},
      {"Known Values", std::to_string(facts.special_values.size()) + " special values available"},
      {"Result", facts.latex_name + "(" + a + ") = computed result"},
  });
}

}  // namespace quorvane::functions
