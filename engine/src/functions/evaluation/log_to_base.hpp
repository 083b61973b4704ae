#pragma once
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline functions {

// The logarithm of `value` to `base`: exact for 1, for the base itself and
// for exact integer powers of an Integer base; the Float ratio of natural
// logarithms for other positive numbers (base not 1); base 10 goes to the
// base-10 evaluator. None (the call stays as written) otherwise.
std::optional<Expression> log_to_base(const Expression& value, const Expression& base);

}  // namespace quorvane::functions
