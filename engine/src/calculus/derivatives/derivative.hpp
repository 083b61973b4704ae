#pragma once
// Symbolic differentiation: the derivative of an expression with respect to
// one variable, exact and canonical, with unevaluated Derivative nodes for
// what has no rule.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The work of differentiation, estimated before each result is built: the
// operands handed to the canonical constructors, each weighted by 1 + its
// depth (ordering reads into it), an operand that is itself a sum or
// product counted by its own operands (it is spliced in). A product rule
// over n factors costs about n per factor whose derivative is not zero, so
// a wide or deep product is refused before its n terms of n factors exist.
class DifferentiationBudget {
 public:
  explicit DifferentiationBudget(std::uint64_t units) noexcept : remaining_(units) {}
  // Takes `units` from the budget; false, taking nothing, when fewer remain.
  bool spend(std::uint64_t units) noexcept {
    if (units > remaining_) return false;
    remaining_ -= units;
    return true;
  }
  std::uint64_t remaining() const noexcept { return remaining_; }

 private:
  std::uint64_t remaining_;
};

// The budget of one call of `derivative`, and of all orders of one
// repeated differentiation together.
inline constexpr std::uint64_t kMaxDifferentiationWork = 3'000'000;

// d/dx of e, drawing on `budget`; none when the budget would run out
// before the derivative is built (nothing beyond the estimate is built).
std::optional<Expression> derivative_within(const Expression& e, const Symbol& variable,
                                            DifferentiationBudget& budget);

// d/dx of e. A symbol is the variable only when its name and type both
// match. Every distinct subtree is differentiated once per call; results go
// through the canonical constructors. Trees deeper than the engine's depth
// bound, and derivatives whose building would pass kMaxDifferentiationWork,
// give the unevaluated Derivative(e, x, 1).
Expression derivative(const Expression& e, const Symbol& variable);

// The power rule for variable^n with an integer n: 0, 1 or n·x^(n−1), the
// exponent n − 1 exact also for n = −2^63.
struct PowerRule {
  static Expression simple_power_rule(std::int64_t n, const Symbol& variable);
};

// The chain-rule lookup: f'(u) from the function registry (without the
// factor u'), or the unevaluated Derivative(f(u), x, 1) for a name without
// a derivative rule.
struct FunctionDerivatives {
  static Expression get(std::string_view name, const Expression& argument, const Symbol& variable);
};

}  // namespace quorvane::calculus
