#pragma once
// The Expression members that rewrite the receiver where the engine's
// rewriting operation needs adapting to the JavaScript shape: zero tests,
// binomial expansion, the constant split, factoring forms and rational
// forms. Members that forward unchanged name the engine function directly.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/expression.hpp"
#include "runtime/convert.hpp"

namespace quorvane_node::rewriting_members {

using quorvane::Expression;

// The largest count the binomial expansion takes (it is unsigned 32-bit).
inline constexpr std::uint64_t kMaxBinomialCount = 0xFFFFFFFFULL;

// Zero by a number test, after simplification, or by cancelling terms.
bool is_algebraic_zero(const Expression& self);
std::optional<Expression> simplify_to_zero(const Expression& self);
// A sum of exactly two terms that are additive inverses.
bool detect_advanced_zero_patterns(const Expression& self);

// (a + b)^n; the receiver takes no part.
Expression expand_binomial(const Expression& self, const Expression& a, const Expression& b,
                           Count<kMaxBinomialCount> n);
// [constant part, variable part].
std::pair<Expression, Expression> separate_constants(const Expression& self);

// (a + b)(a − b); the receiver takes no part.
Expression factor_difference_of_squares(const Expression& self, const Expression& a, const Expression& b);
// The exact rational factors of a product multiplied into one quotient.
Expression simplify_complex_rational(const Expression& self);
std::pair<Expression, Expression> to_rational_form(const Expression& self);
// [numerator text, denominator text, rest] of the exact coefficient.
std::tuple<std::string, std::string, Expression> extract_rational_parts(const Expression& self);

}  // namespace quorvane_node::rewriting_members
