#pragma once
// The squares of sine and cosine that a canonical sum replaces by 1 when
// both hold the same argument.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// sin(a)^2 or cos(a)^2 with an Integer 2 exponent: +1 / -1, else 0.
int trig_square_kind(const Expression& e);

// The first pair i < j (by i, then j) of a square of sine and a square of
// cosine with structurally equal arguments.
std::optional<std::pair<std::size_t, std::size_t>> find_pythagorean_pair(const std::vector<Expression>& terms);

}  // namespace quorvane::simplify
