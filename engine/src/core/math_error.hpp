/*
 * Defines the error that mathematical operations give: a struct for each kind of failure, a
 * variant that holds one of them at a time, and a class that wraps the variant. Code makes an
 * error through the named factories or straight from a struct, then reads it back through kind(),
 * get_if() or variant(). MathResult joins this error to the type of a successful value. The enum
 * and the variant list the failures in the same order, and kind() depends on it.
 */
#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "core/expression.hpp"
#include "core/result.hpp"

namespace quorvane::inline core {

namespace math_errors {
struct DomainError {
  std::string operation;
  Expression value;
  std::string reason;
};
struct DivisionByZero {};
struct Undefined {
  Expression expression;
};
struct NumericOverflow {
  std::string operation;
};
struct NotImplemented {
  std::string feature;
};
struct Pole {
  std::string function;
  Expression at;
};
struct BranchCut {
  std::string function;
  Expression value;
};
struct InvalidInterval {
  double lower;
  double upper;
};
struct MaxIterationsReached {
  std::uint64_t max_iterations;
};
struct ConvergenceFailed {
  std::string reason;
};
struct NonNumericalResult {
  Expression expression;
};
}  // namespace math_errors

// Each value must equal the index of the struct of the same name in MathError::Variant: Pole is 5
// in both. A kind added, removed or moved here needs the same change at the same place there.
enum class MathErrorKind : std::uint8_t {
  DomainError,
  DivisionByZero,
  Undefined,
  NumericOverflow,
  NotImplemented,
  Pole,
  BranchCut,
  InvalidInterval,
  MaxIterationsReached,
  ConvergenceFailed,
  NonNumericalResult,
};

// The error of mathematical operations. Its debug text is the only text it
// has, and the message JavaScript users see.
class MathError {
 public:
  using Variant = std::variant<math_errors::DomainError, math_errors::DivisionByZero, math_errors::Undefined,
                               math_errors::NumericOverflow, math_errors::NotImplemented, math_errors::Pole,
                               math_errors::BranchCut, math_errors::InvalidInterval,
                               math_errors::MaxIterationsReached, math_errors::ConvergenceFailed,
                               math_errors::NonNumericalResult>;

  // Left implicit so that the factories below, and functions that return a MathError, can return a
  // plain struct. V has to be something the variant can be built from, or the constructor fails to
  // compile when it is used.
  template <class V>
  MathError(V v) : v_(std::move(v)) {}

  static MathError domain_error(std::string operation, Expression value, std::string reason) {
    return math_errors::DomainError{std::move(operation), std::move(value), std::move(reason)};
  }
  static MathError division_by_zero() { return math_errors::DivisionByZero{}; }
  static MathError undefined(Expression e) { return math_errors::Undefined{std::move(e)}; }
  static MathError numeric_overflow(std::string operation) { return math_errors::NumericOverflow{std::move(operation)}; }
  static MathError not_implemented(std::string feature) { return math_errors::NotImplemented{std::move(feature)}; }
  static MathError pole(std::string function, Expression at) { return math_errors::Pole{std::move(function), std::move(at)}; }
  static MathError branch_cut(std::string function, Expression value) {
    return math_errors::BranchCut{std::move(function), std::move(value)};
  }
  static MathError invalid_interval(double lower, double upper) { return math_errors::InvalidInterval{lower, upper}; }
  static MathError max_iterations_reached(std::uint64_t n) { return math_errors::MaxIterationsReached{n}; }
  static MathError convergence_failed(std::string reason) { return math_errors::ConvergenceFailed{std::move(reason)}; }
  static MathError non_numerical_result(Expression e) { return math_errors::NonNumericalResult{std::move(e)}; }

  // A cast of the variant's index, with no table between them, so nothing at run time notices if
  // the two lists fall out of step.
  MathErrorKind kind() const noexcept { return static_cast<MathErrorKind>(v_.index()); }
  const Variant& variant() const noexcept { return v_; }
  // Null when another alternative is held. The pointer reaches into this object, so it must not
  // outlive the error or be kept across an assignment to it.
  template <class V>
  const V* get_if() const noexcept {
    return std::get_if<V>(&v_);
  }

  std::string fmt_debug() const;

 private:
  Variant v_;
};

template <class T>
using MathResult = Result<T, MathError>;

}  // namespace quorvane::core
