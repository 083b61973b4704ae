#pragma once
// Strategies of the trigonometric and hyperbolic functions.
#include <string>

#include "simplify/strategies/strategy.hpp"

namespace quorvane::inline simplify {

// sin(0) = 0.
class SinSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return "SinSimplificationStrategy"; }
};

// cos(0) = 1.
class CosSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return "CosSimplificationStrategy"; }
};

// tan(0) = 0.
class TanSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return "TanSimplificationStrategy"; }
};

// The other trigonometric, inverse and hyperbolic functions: no rule, the
// call stays under the held name.
class GenericTrigSimplificationStrategy final : public SimplificationStrategy {
 public:
  explicit GenericTrigSimplificationStrategy(std::string function_name) : function_name_(std::move(function_name)) {}
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return function_name_; }

 private:
  std::string function_name_;
};

}  // namespace quorvane::simplify
