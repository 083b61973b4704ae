/*
 * An error value holds one of several alternatives in the variant v_, and two visitors turn it
 * into text. One builds a sentence for a reader, the other the alternative's name with its
 * labelled fields. Neither visitor has a catch-all case, so a new alternative needs a handler in
 * both before the code compiles.
 */
#include "polynomials/polynomial_error.hpp"

#include "core/debug_fields.hpp"
#include "core/display.hpp"
#include "core/overloaded.hpp"

namespace quorvane::inline polynomials {

std::string PolynomialError::fmt_display() const {
  using namespace polynomial_errors;
  // std::visit needs the same return type from each handler, which is why the fixed message is
  // wrapped in std::string; a bare literal would return a pointer and not compile.
  return std::visit(
      Overloaded{
          [](const DivisionByZero&) { return std::string("division by zero polynomial"); },
          [](const DivisionNotExact& e) {
            return "division of " + display_text(e.dividend) + " by " + display_text(e.divisor) +
                   " does not yield exact result";
          },
          [](const NotPolynomial& e) { return "not a polynomial: " + display_text(e.expression) + " (" + e.reason + ")"; },
          [](const WrongVariableCount& e) {
            // Converting the operation to std::string first makes the following + signs join text.
            // An operation named gcd with expected 1 and got 2 reads: gcd requires 1 variable(s),
            // got 2.
            return std::string(e.operation) + " requires " + std::to_string(e.expected) + " variable(s), got " +
                   std::to_string(e.got);
          },
          [](const VariableNotFound& e) { return "variable " + e.var.fmt_debug() + " not found in polynomial"; },
          [](const DegreeComputationFailed& e) { return "failed to compute degree of " + display_text(e.expression); },
          [](const GcdComputationFailed& e) { return "GCD computation failed: " + e.reason; },
          [](const FactorizationFailed& e) { return "factorization failed: " + e.reason; },
          [](const NumericOverflow& e) { return "numeric overflow during " + std::string(e.operation); },
          [](const MaxIterationsExceeded& e) {
            return std::string(e.operation) + " exceeded maximum iterations (" + std::to_string(e.limit) + ")";
          },
      },
      v_);
}

// Unlike the display form, the handlers return nothing and add to one string captured by
// reference, which is returned once the visit is over.
std::string PolynomialError::fmt_debug() const {
  using namespace polynomial_errors;
  std::string out;
  std::visit(Overloaded{
                 [&](const DivisionByZero&) { out += "DivisionByZero"; },
                 [&](const DivisionNotExact& e) {
                   // Names and labels are written by hand, so renaming an alternative or field
                   // does not change this text by itself.
                   DebugFields(out, "DivisionNotExact").expr("dividend", e.dividend).expr("divisor", e.divisor).end();
                 },
                 [&](const NotPolynomial& e) {
                   DebugFields(out, "NotPolynomial").expr("expression", e.expression).text("reason", e.reason).end();
                 },
                 [&](const WrongVariableCount& e) {
                   // Fields appear in the order of the calls, with the operation last, whereas the
                   // display sentence opens with it. Each chain closes with end().
                   DebugFields(out, "WrongVariableCount")
                       .count("expected", e.expected)
                       .count("got", e.got)
                       .text("operation", e.operation)
                       .end();
                 },
                 [&](const VariableNotFound& e) { DebugFields(out, "VariableNotFound").symbol("var", e.var).end(); },
                 [&](const DegreeComputationFailed& e) {
                   DebugFields(out, "DegreeComputationFailed").expr("expression", e.expression).end();
                 },
                 [&](const GcdComputationFailed& e) {
                   DebugFields(out, "GcdComputationFailed").text("reason", e.reason).end();
                 },
                 [&](const FactorizationFailed& e) {
                   DebugFields(out, "FactorizationFailed").text("reason", e.reason).end();
                 },
                 [&](const NumericOverflow& e) { DebugFields(out, "NumericOverflow").text("operation", e.operation).end(); },
                 [&](const MaxIterationsExceeded& e) {
                   // The operation precedes the limit here, matching the order of the display
                   // sentence.
                   DebugFields(out, "MaxIterationsExceeded").text("operation", e.operation).count("limit", e.limit).end();
                 },
             },
             v_);
  return out;
}

}  // namespace quorvane::polynomials
