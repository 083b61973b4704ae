#pragma once
// Limits at a point (from both sides or one), at +∞ and at −∞. Each is the
// limit of the expression with the point approached through t → 0+ (see
// from_above.hpp); a two-sided limit needs both sides to agree, unless the
// function is shown not real on one side (real_domain.hpp): then it is the
// limit through its real domain, from the other side. What cannot be shown
// comes back as the unevaluated "limit"(e, x, a), or
// "limit_directed"(e, x, a, side) for a one-sided request.
#include <cstdint>

#include "core/expression.hpp"
#include "core/expression_data.hpp"

namespace quorvane::inline calculus {

// The words of big numbers (big_number_words.hpp) an expression and its
// point may hold for a limit to be sought: 2^22 bits, four numbers at the
// exact size bound. Past it, numbers that cannot merge are carried through
// every substitution, sign test and canonical ordering (which compares
// powers by their texts), so the limit stays unevaluated at once.
inline constexpr std::uint64_t kMaxLimitNumberWords = 65'536;

// Rounds of LimitMethods::lhopital_rule_recursive.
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
// Undecided: "limit"(e, x, −1·∞).
Expression limit_at_negative_infinity(const Expression& e, const Symbol& x);
// Undecided: "limit_directed"(e, x, a, both | left | right).
Expression limit_directed(const Expression& e, const Symbol& x, const Expression& a, LimitDirection direction);

// −∞ as the canonical product −1·Infinity.
Expression negative_infinity_product();

}  // namespace quorvane::calculus
