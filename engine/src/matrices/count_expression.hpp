#pragma once
#include "core/expression.hpp"

namespace quorvane::inline matrices {

// An unsigned count (a size, an index, a product of two sizes) as an
// Integer, or as an arbitrary-precision integer beyond the 64-bit range.
Expression count_expression(unsigned __int128 count);

}  // namespace quorvane::matrices
