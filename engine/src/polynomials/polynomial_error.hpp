#pragma once
// The error of the polynomial operations that report failures in their own
// terms: symbolic division, greatest common divisors and cofactors.
#include <cstddef>
#include <string>
#include <variant>

#include "core/expression.hpp"
#include "core/result.hpp"

namespace quorvane::inline polynomials {

namespace polynomial_errors {
struct DivisionByZero {};
struct DivisionNotExact {
  Expression dividend;
  Expression divisor;
};
struct NotPolynomial {
  Expression expression;
  std::string reason;
};
struct WrongVariableCount {
  std::size_t expected;
  std::size_t got;
  const char* operation;
};
struct VariableNotFound {
  Symbol var;
};
struct DegreeComputationFailed {
  Expression expression;
};
struct GcdComputationFailed {
  std::string reason;
};
struct FactorizationFailed {
  std::string reason;
};
struct NumericOverflow {
  const char* operation;
};
struct MaxIterationsExceeded {
  const char* operation;
  std::size_t limit;
};
}  // namespace polynomial_errors

class PolynomialError {
 public:
  using Variant =
      std::variant<polynomial_errors::DivisionByZero, polynomial_errors::DivisionNotExact,
                   polynomial_errors::NotPolynomial, polynomial_errors::WrongVariableCount,
                   polynomial_errors::VariableNotFound, polynomial_errors::DegreeComputationFailed,
                   polynomial_errors::GcdComputationFailed, polynomial_errors::FactorizationFailed,
                   polynomial_errors::NumericOverflow, polynomial_errors::MaxIterationsExceeded>;

  template <class V>
  PolynomialError(V v) : v_(std::move(v)) {}

  static PolynomialError gcd_failed(std::string reason) {
    return polynomial_errors::GcdComputationFailed{std::move(reason)};
  }
  static PolynomialError not_polynomial(Expression e, std::string reason) {
    return polynomial_errors::NotPolynomial{std::move(e), std::move(reason)};
  }

  const Variant& variant() const noexcept { return v_; }
  template <class V>
  const V* get_if() const noexcept {
    return std::get_if<V>(&v_);
  }

  // The text shown inside explanations ("division by zero polynomial").
  std::string fmt_display() const;
  // The one-line record text, the message JavaScript users see
  // (GcdComputationFailed { reason: "DivisionByZero" }).
  std::string fmt_debug() const;

 private:
  Variant v_;
};

template <class T>
using PolynomialResult = Result<T, PolynomialError>;

}  // namespace quorvane::polynomials
