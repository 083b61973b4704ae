#include "calculus/ode/ode_error.hpp"

#include "core/debug_fields.hpp"
#include "core/overloaded.hpp"

namespace quorvane::inline calculus {

std::string ODEError::fmt_debug() const {
  std::string out;
  std::visit(Overloaded{
                 [&](const ode_errors::UnknownType& e) {
                   DebugFields(out, "UnknownType").expr("equation", e.equation).text("reason", e.reason).end();
                 },
                 [&](const ode_errors::NotLinearForm& e) { DebugFields(out, "NotLinearForm").text("reason", e.reason).end(); },
                 [&](const ode_errors::IntegrationFailed& e) {
                   DebugFields(out, "IntegrationFailed").text("step", e.step).expr("expr", e.expr).end();
                 },
                 [&](const ode_errors::DomainError& e) {
                   DebugFields(out, "DomainError").text("coefficient", e.coefficient).text("reason", e.reason).end();
                 },
                 [&](const ode_errors::InvalidInput& e) { DebugFields(out, "InvalidInput").text("message", e.message).end(); },
                 [&](const ode_errors::NotImplemented& e) {
                   DebugFields(out, "NotImplemented").text("feature", e.feature).end();
                 },
                 [&](const MathError& e) { out += "MathError(" + e.fmt_debug() + ")"; },
             },
             v_);
  return out;
}

}  // namespace quorvane::calculus
