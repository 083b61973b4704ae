#pragma once
// Integration by substitution: u = g(x) for an inner sub-expression g whose
// derivative accounts for the rest of the integrand up to a numeric factor.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// Candidates tried per call, the most complex first.
inline constexpr std::size_t kMaxSubstitutionCandidates = 32;

namespace substitution {

// The antiderivative by the first candidate whose rewritten integrand is
// free of x and integrates completely in a fresh variable; none otherwise.
std::optional<Expression> try_substitution(const Expression& e, const Symbol& x, std::uint64_t depth);

// Inner sub-expressions of e that depend on x: bases and exponents of
// powers, arguments of calls, a call whose argument is x itself.
void collect_candidates_recursive(const Expression& e, const Symbol& x, std::vector<Expression>& candidates);
std::uint64_t expression_complexity(const Expression& e);
bool contains_expression(const Expression& e, const Expression& pattern);
Expression replace_expression(const Expression& e, const Expression& pattern, const Expression& replacement);
// The exact number R with a = R·b, compared structurally (numeric factors
// divided, the others equal one for one); a float only when a or b holds one.
std::optional<Expression> compute_constant_ratio(const Expression& a, const Expression& b);

}  // namespace substitution
}  // namespace quorvane::calculus
