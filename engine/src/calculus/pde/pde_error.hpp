#pragma once
// The failures of PDE solving and of the method of characteristics. Their
// debug texts are the structured form that explanations and thrown errors
// show: the variant name, then its fields in braces.
#include <cstdint>
#include <string>

#include "calculus/pde/pde.hpp"

namespace quorvane::inline calculus {

struct PDEError {
  enum class Kind : std::uint8_t {
    NoSolverAvailable,
    ClassificationFailed,
    SolutionFailed,
    InvalidBoundaryConditions,
    InvalidInitialConditions,
    NotSeparable,
    InvalidForm,
  };
  Kind kind;
  PdeType pde_type = PdeType::Elliptic;  // NoSolverAvailable only
  std::string solver;                    // SolutionFailed only
  std::string reason;                    // every other variant

  static PDEError no_solver_available(PdeType type) { return {Kind::NoSolverAvailable, type, {}, {}}; }
  static PDEError with_reason(Kind kind, std::string reason) { return {kind, {}, {}, std::move(reason)}; }
  static PDEError solution_failed(std::string solver, std::string reason) {
    return {Kind::SolutionFailed, {}, std::move(solver), std::move(reason)};
  }

  // NoSolverAvailable { pde_type: Elliptic }, InvalidForm { reason: "…" }
  std::string fmt_debug() const;
  bool operator==(const PDEError&) const = default;
};

struct CharacteristicsError {
  enum class Kind : std::uint8_t {
    NotFirstOrder,
    NotQuasilinear,
    InvalidVariableCount,
    CoefficientExtractionFailed,
    SingularCoefficients,
    ODESolverFailed,
    SolutionConstructionFailed,
  };
  Kind kind;
  std::uint64_t expected = 0;  // InvalidVariableCount only
  std::uint64_t got = 0;
  std::string text;  // the reason, or the variable of SingularCoefficients

  static CharacteristicsError of(Kind kind) { return {kind, 0, 0, {}}; }
  static CharacteristicsError invalid_variable_count(std::uint64_t expected, std::uint64_t got) {
    return {Kind::InvalidVariableCount, expected, got, {}};
  }

  // NotFirstOrder, InvalidVariableCount { expected: 2, got: 3 },
  // SingularCoefficients { variable: "x" }
  std::string fmt_debug() const;
  bool operator==(const CharacteristicsError&) const = default;
};

}  // namespace quorvane::calculus
