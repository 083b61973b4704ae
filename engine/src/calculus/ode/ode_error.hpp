#pragma once
// The error of the ODE solvers. Its debug text is the structured form that
// thrown errors show: the variant name, then its fields in braces, as
// NotLinearForm { reason: "Cannot extract linear form" }.
#include <string>
#include <variant>

#include "core/expression.hpp"
#include "core/math_error.hpp"

namespace quorvane::inline calculus {

namespace ode_errors {
struct UnknownType {
  Expression equation;
  std::string reason;
};
struct NotLinearForm {
  std::string reason;
};
struct IntegrationFailed {
  std::string step;
  Expression expr;
};
struct DomainError {
  std::string coefficient;
  std::string reason;
};
struct InvalidInput {
  std::string message;
};
struct NotImplemented {
  std::string feature;
};
}  // namespace ode_errors

class ODEError {
 public:
  using Variant = std::variant<ode_errors::UnknownType, ode_errors::NotLinearForm, ode_errors::IntegrationFailed,
                               ode_errors::DomainError, ode_errors::InvalidInput, ode_errors::NotImplemented, MathError>;

  template <class V>
  ODEError(V v) : v_(std::move(v)) {}

  static ODEError unknown_type(Expression equation, std::string reason) {
    return ode_errors::UnknownType{std::move(equation), std::move(reason)};
  }
  static ODEError not_linear_form(std::string reason) { return ode_errors::NotLinearForm{std::move(reason)}; }
  static ODEError not_implemented(std::string feature) { return ode_errors::NotImplemented{std::move(feature)}; }

  const Variant& variant() const noexcept { return v_; }

  std::string fmt_debug() const;

 private:
  Variant v_;
};

}  // namespace quorvane::calculus
