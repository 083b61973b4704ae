#pragma once
// Integration by parts, ∫u dv = u·v − ∫v du, for a product of two factors,
// with u a power of the variable, a logarithm or an inverse trigonometric
// function; also for such a logarithm or inverse trigonometric function
// (or a positive power of one) alone, with dv = dx, for exp(a·x) times
// sin(b·x) or cos(b·x), where two steps lead back to the integrand, and for
// a polynomial times exp(a·x), whose steps, one per degree, are summed at
// once.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// By parts works only up to this depth of the dispatcher.
inline constexpr std::uint64_t kMaxByPartsDepth = 2;
// The highest degree of a polynomial times exp(a·x) integrated at once.
inline constexpr std::uint64_t kMaxPolynomialTimesExponentialDegree = 64;

struct IntegrationByParts {
  // Both orders of the two factors; an order whose result still holds an
  // unevaluated integral gives way to one that integrates completely.
  static std::optional<Expression> integrate_with_context(const Expression& e, const Symbol& x, std::uint64_t depth);
  static std::optional<Expression> try_by_parts_with_context(const Expression& u, const Expression& dv,
                                                             const Symbol& x, std::uint64_t depth);
  static bool is_good_u_choice(const Expression& u, const Symbol& x);
  static bool contains_integral(const Expression& e);
  // Applies by parts until the result holds no unevaluated integral, at most
  // `count` times (a negative count counts as 0).
  static std::optional<Expression> integrate_repeated(const Expression& e, const Symbol& x, std::int64_t count);
};

}  // namespace quorvane::calculus
