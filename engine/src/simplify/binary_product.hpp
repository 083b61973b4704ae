#pragma once
// The fast path of products of two factors: exact numbers, floats,
// quotients n·d⁻¹ and powers of one base.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

std::optional<Expression> try_simplify_binary(const Expression& a, const Expression& b);

}  // namespace quorvane::simplify
