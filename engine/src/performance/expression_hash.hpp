#pragma once
// The cache key of an expression: SipHash-1-3 with both keys zero over the
// 8-byte little-endian index of its top-level variant. Only the variant
// enters, so all expressions of one variant share a key.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline performance {

std::uint64_t compute_expr_hash(const Expression& e) noexcept;

}  // namespace quorvane::performance
