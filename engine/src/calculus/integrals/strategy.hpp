#pragma once
// The integration dispatcher: one entry point that tries the strategies in
// a fixed order under a depth limit and a per-call work budget, and answers
// with the unevaluated integral when none applies.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// Above this depth the dispatcher answers with the unevaluated integral.
inline constexpr std::uint64_t kMaxIntegrationDepth = 9;
// Dispatcher calls allowed in one top-level integration; past it every
// further call answers with the unevaluated integral.
inline constexpr std::uint64_t kMaxIntegrationAttempts = 20000;
// Integrands larger than this (nodes counted without sharing) or deeper
// than kMaxIntegrandDepth are left unevaluated.
inline constexpr std::uint64_t kMaxIntegrandNodes = 200000;
inline constexpr std::uint32_t kMaxIntegrandDepth = 1000;
// Below this depth an integrand that no strategy answers is read again in
// its equivalent forms (roots as powers, sec/csc/cot through sin/cos).
inline constexpr std::uint64_t kMaxRereadingDepth = 3;

enum class IntegrationStrategy : std::uint8_t {
  ByParts = 3,
  Substitution = 4,
  Trigonometric = 5,
  Risch = 6,
};

struct IntegrationStrategyHash {
  std::size_t operator()(IntegrationStrategy s) const noexcept { return static_cast<std::size_t>(s); }
};

// An integration in progress: the strategies active on its path and its depth.
class StrategyContext {
 public:
  StrategyContext() = default;
  explicit StrategyContext(std::uint64_t depth) : depth_(depth) {}
  std::uint64_t depth() const noexcept { return depth_; }
  bool is_active(IntegrationStrategy strategy) const { return active_.contains(strategy); }
  // None when the strategy is already active; otherwise runs the attempt with
  // a copy of this context that has it active.
  std::optional<Expression> with_strategy(IntegrationStrategy strategy,
                                          const std::function<std::optional<Expression>(const StrategyContext&)>& attempt) const;

 private:
  std::unordered_set<IntegrationStrategy, IntegrationStrategyHash> active_;
  std::uint64_t depth_ = 0;
};

// The antiderivative of e in x, or its unevaluated integral.
Expression integrate_with_strategy(const Expression& e, const Symbol& x, std::uint64_t depth);

// The last strategy: constants, x, sums term by term, a constant times one
// factor in x, powers of x with integer and rational exponents.
std::optional<Expression> try_basic_rules_with_context(const Expression& e, const Symbol& x, std::uint64_t depth);

namespace strategy {
// Numbers, symbols and constants, and sums, products and non-negative
// integer powers of them.
bool is_polynomial(const Expression& e);
}  // namespace strategy

}  // namespace quorvane::calculus
