#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvane::inline core {

// SipHash, the keyed 64-bit hash of short messages, with a choice of
// compression and finalisation rounds. SipHash-1-3 with both keys zero is
// the process's stable hash of small records (expression kinds, message
// keys, cache entries); SipHash-2-4 is the reference form and is what the
// published test vectors check.
std::uint64_t siphash(std::span<const unsigned char> message, int compression_rounds, int finalization_rounds,
                      std::uint64_t key0 = 0, std::uint64_t key1 = 0) noexcept;

inline std::uint64_t siphash_1_3(std::span<const unsigned char> message, std::uint64_t key0 = 0,
                                 std::uint64_t key1 = 0) noexcept {
  return siphash(message, 1, 3, key0, key1);
}

inline std::uint64_t siphash_2_4(std::span<const unsigned char> message, std::uint64_t key0 = 0,
                                 std::uint64_t key1 = 0) noexcept {
  return siphash(message, 2, 4, key0, key1);
}

}  // namespace quorvane::core
