/*
 * Turns both error records into debug text: the variant name comes from a table, then only the
 * fields that the variant uses are written. Text values pass through append_quoted, while numbers
 * and PDE class names are written bare.
 */
#include "calculus/pde/pde_error.hpp"

#include <array>
#include <string_view>

#include "core/quoted_text.hpp"

namespace quorvane::inline calculus {

namespace {

// Indexed by PDEError::Kind, so the order must follow the enum; kCharacteristicsErrorNames depends
// on CharacteristicsError::Kind in the same way.
constexpr std::array<std::string_view, 7> kPdeErrorNames = {
    "NoSolverAvailable",         "ClassificationFailed", "SolutionFailed", "InvalidBoundaryConditions",
    "InvalidInitialConditions", "NotSeparable",         "InvalidForm",
};

constexpr std::array<std::string_view, 7> kCharacteristicsErrorNames = {
    "NotFirstOrder",         "NotQuasilinear",  "InvalidVariableCount",       "CoefficientExtractionFailed",
    "SingularCoefficients", "ODESolverFailed", "SolutionConstructionFailed",
};

void append_text_field(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).append(": ");
  append_quoted(out, value);
}

}  // namespace

std::string PDEError::fmt_debug() const {
  std::string out(kPdeErrorNames[static_cast<std::size_t>(kind)]);
  out += " { ";
  switch (kind) {
    case Kind::NoSolverAvailable: out.append("pde_type: ").append(pde_type_name(pde_type)); break;
    case Kind::SolutionFailed:
      append_text_field(out, "solver", solver);
      out += ", ";
      append_text_field(out, "reason", reason);
      break;
    // Serves the variants whose only field is the reason, so a new variant with other fields needs
    // its own case.
    default: append_text_field(out, "reason", reason); break;
  }
  out += " }";
  return out;
}

std::string CharacteristicsError::fmt_debug() const {
  std::string out(kCharacteristicsErrorNames[static_cast<std::size_t>(kind)]);
  switch (kind) {
    case Kind::NotFirstOrder:
    // These variants carry no fields and return before a brace is opened.
    case Kind::NotQuasilinear: return out;
    case Kind::InvalidVariableCount:
      // Writes both of its braces itself and returns, so the shared closing brace below is not
      // added twice.
      out += " { expected: " + std::to_string(expected) + ", got: " + std::to_string(got) + " }";
      return out;
    case Kind::SingularCoefficients: out += " { "; append_text_field(out, "variable", text); break;
    default: out += " { "; append_text_field(out, "reason", text); break;
  }
  out += " }";
  return out;
}

}  // namespace quorvane::calculus
