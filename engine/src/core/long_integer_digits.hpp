#pragma once
// Decimal text becomes an arbitrary-precision integer at a cost that grows
// faster than its length (about half a second for 10,000,000 digits), so
// each reader of text (the parser, the JSON reader, the debug-text reader)
// bounds the digits of the integers beyond 64 bits that one text holds.
#include <cstddef>

namespace quorvane::inline core {

inline constexpr std::size_t kMaxLongIntegerDigits = 10'000'000;

}  // namespace quorvane::core
