#pragma once
// Limits as a variable t decreases to 0: the engine behind every limit. A
// limit at a from the right or the left is the limit of f(a + t) or
// f(a − t), one at +∞ or −∞ that of f(1/t) or f(−1/t).
//
// Each sub-expression is given its limit (a finite value, ∞ or −∞) and the
// limits are combined by the rules of continuity; the forms 0/0, ∞/∞,
// 0·∞ and ∞ − ∞ go through a common denominator and L'Hôpital's rule, and
// the sign of a quantity that tends to 0 is read from its first derivative
// whose limit is not 0 (the mean value theorem). What the rules do not
// settle is undecided: no value is guessed.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "core/expression.hpp"
#include "simplify/rational/rational_form.hpp"

namespace quorvane::inline calculus {

// Differentiations one limit may spend, over all its quotients and signs.
inline constexpr std::uint32_t kMaxLimitDifferentiations = 20;
// A derivative larger than this many nodes is not pursued.
inline constexpr std::uint64_t kMaxLimitTreeNodes = 4000;
// Sub-expressions one limit may decide, over all its rewritings.
inline constexpr std::uint32_t kMaxLimitSteps = 4000;
// A quotient larger than this many nodes is not multiplied out.
inline constexpr std::uint64_t kMaxExpandedQuotientNodes = 400;
// Nesting of the engine's own recursion.
inline constexpr std::uint32_t kMaxLimitRecursion = 256;

class LimitFromAbove {
 public:
  explicit LimitFromAbove(const Symbol& t) : t_(t) {}

  // The limit of e: a value free of t, Infinity or −1·Infinity; nothing
  // when undecided.
  std::optional<Expression> of(const Expression& e);
  std::optional<Expression> quotient(const Expression& numerator, const Expression& denominator);
  // The sign of e for small t > 0 (as its limit, when that is not 0).
  std::optional<int> sign_near(const Expression& e);

 private:
  std::optional<Expression> decide(const Expression& e);
  std::optional<Expression> sum(const Expression& e);
  std::optional<Expression> combined(const Expression& e);
  std::optional<Expression> product(const Expression& e);
  void move_vanishing_exponentials(SeparatedFactors& parts);
  std::optional<Expression> zero_times_infinity(const Expression& zeros, const Expression& infinities);
  std::optional<Expression> halves(const std::function<std::optional<Expression>()>& first,
                                   const std::function<std::optional<Expression>()>& second);
  std::optional<Expression> indeterminate(const Expression& numerator, const Expression& denominator);
  Expression leading_power_outside(const Expression& e) const;
  std::optional<Expression> termwise(const Expression& numerator, const Expression& denominator);
  Expression without_absolute_values(const Expression& e);
  static Expression reciprocal(const Expression& e);
  std::optional<Expression> lhopital(const Expression& numerator, const Expression& denominator);
  std::optional<Expression> power(const Expression& e);
  std::optional<Expression> constant_exponent(const Expression& base, const Expression& exponent);
  std::optional<Expression> through_logarithm(const Expression& base, const Expression& exponent);
  std::optional<Expression> call(const Expression& e);
  std::optional<Expression> step_function(const Expression& e, const Expression& argument, const Expression& at);
  // The sign near 0+ of an e whose limit is 0.
  std::optional<int> side_of_zero(const Expression& e);
  std::optional<Expression> derivative_within_budget(const Expression& e);

  const Symbol& t_;
  std::uint32_t differentiations_ = kMaxLimitDifferentiations;
  std::uint32_t steps_ = kMaxLimitSteps;
  std::uint32_t recursion_ = 0;
  // Limits found so far, undecided ones included: the parts of a form are
  // asked for again by the rules that rewrite it.
  std::unordered_map<Expression, std::optional<Expression>, ExpressionHash> known_;
};

}  // namespace quorvane::calculus
