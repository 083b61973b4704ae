#pragma once
// Strategies of the gamma function and the factorial.
#include "simplify/strategies/strategy.hpp"

namespace quorvane::inline simplify {

// Γ(n) = (n − 1)! for the Integers 1 to 10.
class GammaSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return "GammaSimplificationStrategy"; }
};

// Factorials of non-negative Integers, through the factorial evaluator.
class FactorialSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return "FactorialSimplificationStrategy"; }
};

}  // namespace quorvane::simplify
