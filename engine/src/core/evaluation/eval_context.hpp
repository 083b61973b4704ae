#pragma once
#include <cstdint>

#include "core/evaluation/variable_map.hpp"
#include "core/math_error.hpp"

namespace quorvane::inline core {

// How evaluate_with_context treats an expression: the values bound to its
// variables, whether to simplify after binding them and whether to evaluate
// numerically at the end. `precision` is carried along; nothing reads it.
struct EvalContext {
  VariableMap variables;
  std::uint32_t precision = 53;
  bool numeric = false;
  bool simplify_first = false;

  static EvalContext create() { return EvalContext{}; }
  static EvalContext numeric_with(VariableMap variables) { return EvalContext{std::move(variables), 53, true, true}; }
  static EvalContext symbolic() { return EvalContext{}; }
  EvalContext with_precision(std::uint32_t p) const {
    EvalContext copy = *this;
    copy.precision = p;
    return copy;
  }
  EvalContext with_simplify(bool b) const {
    EvalContext copy = *this;
    copy.simplify_first = b;
    return copy;
  }
};

// Substitutes the context's variables (when there are any), simplifies when
// asked, and evaluates numerically when asked; with neither flag the
// substituted expression itself is the result.
MathResult<Expression> evaluate_with_context(const Expression& e, const EvalContext& context);

}  // namespace quorvane::core
