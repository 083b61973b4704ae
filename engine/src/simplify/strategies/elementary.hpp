#pragma once
// Strategies of the exponential, the absolute value and the square root.
#include "simplify/strategies/strategy.hpp"

namespace quorvane::inline simplify {

// exp(0) = 1, exp(ln(x)) = x.
class ExpSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return "ExpSimplificationStrategy"; }
};

// The magnitude of an Integer or a Float.
class AbsSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return "AbsSimplificationStrategy"; }
};

// sqrt(b^2) = b, the roots of 0, 1 and of positive perfect squares.
class SqrtSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return "SqrtSimplificationStrategy"; }
};

}  // namespace quorvane::simplify
