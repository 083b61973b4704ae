#pragma once
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane {

// SipHash-1-3 with both keys zero over the 8-byte little-endian index of
// the expression's top-level variant. Nothing else of the expression
// enters: all sums hash alike, all products alike, and so on.
std::uint64_t compute_expr_hash(const Expression& e) noexcept;

}  // namespace quorvane
