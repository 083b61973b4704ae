#pragma once
// The records every equation solver answers with: the outcome, the error of
// the matrix divisions and the (unread) solver settings, and the pair of an
// outcome with its explanation.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/expression.hpp"
#include "educational/step_by_step_explanation.hpp"

namespace quorvane::inline solving {

enum class SolverResultKind : std::uint8_t { Single, Multiple, NoSolution, InfiniteSolutions, Parametric, Partial };

// The outcome of one solve. Single holds exactly one solution; the list
// kinds hold theirs in the order they were found; NoSolution also stands for
// "the solver found none".
class SolverResult {
 public:
  static SolverResult single(Expression solution) { return {SolverResultKind::Single, {std::move(solution)}}; }
  static SolverResult multiple(std::vector<Expression> s) { return {SolverResultKind::Multiple, std::move(s)}; }
  static SolverResult parametric(std::vector<Expression> s) { return {SolverResultKind::Parametric, std::move(s)}; }
  static SolverResult partial(std::vector<Expression> s) { return {SolverResultKind::Partial, std::move(s)}; }
  static SolverResult no_solution() { return {SolverResultKind::NoSolution, {}}; }
  static SolverResult infinite_solutions() { return {SolverResultKind::InfiniteSolutions, {}}; }

  SolverResultKind kind() const noexcept { return kind_; }
  // The solution of Single, the list of the list kinds, empty otherwise.
  const std::vector<Expression>& solutions() const noexcept { return solutions_; }

  // Every solution well formed (is_valid_expression); true without any.
  bool is_valid_solution() const;
  // 1, the list length or 0; nothing for InfiniteSolutions.
  std::optional<std::uint64_t> solution_count() const;

  std::string fmt_debug() const;
  bool operator==(const SolverResult& other) const = default;

 private:
  SolverResult(SolverResultKind kind, std::vector<Expression> solutions)
      : kind_(kind), solutions_(std::move(solutions)) {}

  SolverResultKind kind_;
  std::vector<Expression> solutions_;
};

enum class SolverErrorKind : std::uint8_t { InvalidEquation, UnsupportedType, NumericalInstability, ComplexityLimit };

// A solver's refusal with its message; the debug text is the variant name
// and the quoted message, as InvalidEquation("Cannot invert zero matrix").
struct SolverError {
  SolverErrorKind kind;
  std::string message;

  static SolverError invalid_equation(std::string message) {
    return {SolverErrorKind::InvalidEquation, std::move(message)};
  }

  std::string fmt_debug() const;
  bool operator==(const SolverError& other) const = default;
};

// Settings a solver may carry; no solver reads them.
struct SolverConfig {
  double tolerance = 1e-10;
  std::uint64_t max_iterations = 1000;
  bool first_option = true;
  bool second_option = false;

  // Floats compared as floats: a NaN tolerance is never equal.
  bool operator==(const SolverConfig& other) const = default;
};

// An outcome together with the explanation of how it was reached.
using SolverResultWithSteps = std::tuple<SolverResult, StepByStepExplanation>;

}  // namespace quorvane::solving
