#pragma once
// The magnitude of a 64-bit integer as an unsigned word, exact for every
// value, the lowest included.
#include <cstdint>

namespace quorvane::inline core {

constexpr std::uint64_t magnitude(std::int64_t v) noexcept {
  return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

}  // namespace quorvane::core
