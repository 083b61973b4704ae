#pragma once
// Limits at a point and at plus infinity: substitution with detection of
// the indeterminate forms, quotients, L'Hôpital's rule (bounded), the
// sin(u)/u rule, and at infinity the leading behaviour of polynomials and
// quotients. What cannot be decided is the unevaluated "limit"(e, x, a);
// minus infinity and one-sided limits are only formed.
#include <cstdint>

#include "core/expression.hpp"
#include "core/expression_data.hpp"

namespace quorvane {

// Rounds of L'Hôpital's rule at a point, and the shared budget of
// differentiations along one chain of limits at infinity.
inline constexpr std::uint32_t kMaxLhopitalRounds = 5;

struct LimitMethods {
  static Expression substitute_and_evaluate(const Expression& e, const Symbol& x, const Expression& a);
  static bool is_indeterminate_form(const Expression& e, const Symbol& x, const Expression& a);
  static Expression rational_limit(const Expression& numerator, const Expression& denominator, const Symbol& x,
                                   const Expression& a);
  static Expression lhopital_rule_recursive(const Expression& numerator, const Expression& denominator,
                                            const Symbol& x, const Expression& a, std::uint32_t depth);
  static Expression trigonometric_limit(const Expression& e, const Symbol& x, const Expression& a);
  static Expression rational_limit_at_infinity(const Expression& numerator, const Expression& denominator,
                                               const Symbol& x);
  static Expression lhopital_rule_at_infinity(const Expression& numerator, const Expression& denominator,
                                              const Symbol& x);
  // Exactly the constant Infinity, tested without simplification.
  static bool is_infinite(const Expression& e);
};

Expression limit_at_point(const Expression& e, const Symbol& x, const Expression& a);
Expression limit_at_infinity(const Expression& e, const Symbol& x);
// "limit"(e, x, −1·∞), never evaluated.
Expression limit_at_negative_infinity(const Expression& e, const Symbol& x);
// "limit_directed"(e, x, a, both | left | right), never evaluated.
Expression limit_directed(const Expression& e, const Symbol& x, const Expression& a, LimitDirection direction);

// −∞ as the canonical product −1·Infinity.
Expression negative_infinity_product();

}  // namespace quorvane
