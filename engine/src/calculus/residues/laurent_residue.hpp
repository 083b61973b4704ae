#pragma once
// The residue read from a Laurent series, for the isolated singularities
// that are no poles: with t = z − a, a sum of terms c·t^j·g(b·t^(−m)), c and
// b free of z, j an integer, m ≥ 1 and g one of the entire functions exp,
// sin, cos, sinh, cosh (or no g at all). From g(w) = Σ g_n·w^n the term is
// Σ c·g_n·b^n·t^(j − m·n), whose coefficient of t^(−1) is c·g_n·b^n for
// n = (j + 1)/m when that is a whole number n ≥ 0, and 0 otherwise.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The largest n whose series coefficient g_n a residue reads: n! grows
// with n, and its words are carried into the result.
inline constexpr std::uint64_t kMaxLaurentIndex = 1000;

// The residue of e at a from its Laurent series; none when e (after the
// point is moved to 0 and products are multiplied out) has a term of
// another shape or one that needs a coefficient past kMaxLaurentIndex.
std::optional<Expression> laurent_residue(const Expression& e, const Symbol& z, const Expression& a);

}  // namespace quorvane::calculus
