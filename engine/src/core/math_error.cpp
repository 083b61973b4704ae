/*
 * Writes a MathError as text by visiting its variant, with the branch for each alternative chosen
 * at compile time. The branches append to one shared string, most of them through a DebugFields
 * writer. Type and field names are string literals, so renaming a struct or a member leaves the
 * text as it was.
 */
#include "core/math_error.hpp"

#include "core/debug_fields.hpp"

namespace quorvane::inline core {

std::string MathError::fmt_debug() const {
  using namespace math_errors;
  std::string out;
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, DomainError>) {
          DebugFields(out, "DomainError").text("operation", e.operation).expr("value", e.value).text("reason", e.reason).end();
        } else if constexpr (std::is_same_v<E, DivisionByZero>) {
          // With no fields to show, the bare name is the whole text.
          out += "DivisionByZero";
        } else if constexpr (std::is_same_v<E, Undefined>) {
          DebugFields(out, "Undefined").expr("expression", e.expression).end();
        } else if constexpr (std::is_same_v<E, NumericOverflow>) {
          DebugFields(out, "NumericOverflow").text("operation", e.operation).end();
        } else if constexpr (std::is_same_v<E, NotImplemented>) {
          DebugFields(out, "NotImplemented").text("feature", e.feature).end();
        } else if constexpr (std::is_same_v<E, Pole>) {
          DebugFields(out, "Pole").text("function", e.function).expr("at", e.at).end();
        } else if constexpr (std::is_same_v<E, BranchCut>) {
          DebugFields(out, "BranchCut").text("function", e.function).expr("value", e.value).end();
        } else if constexpr (std::is_same_v<E, InvalidInterval>) {
          DebugFields(out, "InvalidInterval").real("lower", e.lower).real("upper", e.upper).end();
        } else if constexpr (std::is_same_v<E, MaxIterationsReached>) {
          DebugFields(out, "MaxIterationsReached").count("max_iterations", e.max_iterations).end();
        } else if constexpr (std::is_same_v<E, ConvergenceFailed>) {
          DebugFields(out, "ConvergenceFailed").text("reason", e.reason).end();
        } else {
          // Takes whatever the tests above leave, at present NonNumericalResult alone. A new
          // alternative needs its own branch before this one: if it had an expression member it
          // would compile here and print under the wrong name.
          DebugFields(out, "NonNumericalResult").expr("expression", e.expression).end();
        }
      },
      v_);
  return out;
}

}  // namespace quorvane::core
