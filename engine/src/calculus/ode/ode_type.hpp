#pragma once
// The kinds of ordinary differential equations and the record of an
// initial condition on a solution.
#include <cstdint>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

enum class ODEType : std::uint8_t {
  Separable,
  LinearFirstOrder,
  Exact,
  Bernoulli,
  Homogeneous,
  ConstantCoefficients,
  VariableCoefficients,
  Unknown,
};

// "Separable", "Linear First-Order", … "Unknown".
std::string_view ode_type_name(ODEType type) noexcept;

// A condition on the solution function or on its derivative. No solver
// reads it; it is a record for callers.
struct InitialCondition {
  enum class Kind : std::uint8_t { Value, Derivative };
  Kind kind;
  Expression expression;

  static InitialCondition value(Expression e) { return {Kind::Value, std::move(e)}; }
  static InitialCondition derivative(Expression e) { return {Kind::Derivative, std::move(e)}; }
  bool operator==(const InitialCondition&) const = default;
};

}  // namespace quorvane::calculus
