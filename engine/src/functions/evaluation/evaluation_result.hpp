#pragma once
// How a function evaluation was carried out and what it gave.
#include <cstdint>
#include <string>
#include <variant>

#include "core/expression.hpp"

namespace quorvane::inline functions {

enum class EvaluationStrategy : std::uint8_t { Exact, Numeric, Symbolic, Cached };

namespace evaluation_outcome {
struct Unevaluated {
  bool operator==(const Unevaluated&) const = default;
};
struct Failed {
  std::string reason;
  bool operator==(const Failed&) const = default;
};
}  // namespace evaluation_outcome

// An exact expression, a float, nothing (the call stays as it is), or the
// reason the evaluation failed.
struct EvaluationResult {
  std::variant<Expression, double, evaluation_outcome::Unevaluated, evaluation_outcome::Failed> outcome;

  bool operator==(const EvaluationResult& other) const = default;
};

}  // namespace quorvane::functions
