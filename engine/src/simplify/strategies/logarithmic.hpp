#pragma once
// Strategies of the natural and the general logarithm.
#include "simplify/strategies/strategy.hpp"

namespace quorvane::inline simplify {

// ln(b^e) = e·ln(b), ln(exp(x)) = x, ln(1) = 0.
class NaturalLogSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  std::string_view name() const override { return "NaturalLogSimplificationStrategy"; }
};

// log(a) of base 10: products split into sums of logarithms, powers bring
// their exponent out, log(10) = 1, log(1) = 0. log(a, b): log(a, a) = 1 and
// log(1, b) = 0.
class LogarithmSimplificationStrategy final : public SimplificationStrategy {
 public:
  Expression simplify(std::span<const Expression> args) const override;
  bool applies_to(std::span<const Expression> args) const override { return args.size() == 1 || args.size() == 2; }
  std::string_view name() const override { return "LogarithmSimplificationStrategy"; }
};

}  // namespace quorvane::simplify
