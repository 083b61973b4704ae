#pragma once
// Successive derivatives for the series that the exact rational path does
// not cover (symbolic points, symbolic coefficients), taken one order at a
// time so that a caller can stop at the first it cannot use, under the
// size cap and work budget of repeated differentiation and a bound on
// their total size.
#include <cstdint>
#include <optional>

#include "calculus/derivatives/derivative.hpp"
#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The distinct nodes of all derivatives of one walk together; the walk
// ends before the derivative that would pass it.
inline constexpr std::uint64_t kMaxSeriesDerivativeNodes = 120'000;

class DerivativeWalk {
 public:
  DerivativeWalk(Expression f, const Symbol& variable);
  // f itself first, then each derivative simplified and taken from the one
  // before; nothing once one passes kMaxDerivativeNodes, the walk's
  // differentiation passes kMaxDifferentiationWork or its derivatives
  // together pass kMaxSeriesDerivativeNodes.
  std::optional<Expression> next();
  // Ends the walk: next gives nothing from here on.
  void stop() { ended_ = true; }

 private:
  Expression current_;
  const Symbol& variable_;
  DifferentiationBudget budget_{kMaxDifferentiationWork};
  std::uint64_t nodes_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace quorvane::calculus
