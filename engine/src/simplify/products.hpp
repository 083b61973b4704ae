#pragma once
// The canonical product: flattening, one numeric coefficient in front, a
// zero factor giving zero, powers of equal bases merged, and the canonical
// order when every factor commutes.
#include <span>

#include "core/expression.hpp"

namespace quorvane {

Expression simplify_multiplication(std::span<const Expression> factors);

}  // namespace quorvane
