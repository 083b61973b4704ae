#pragma once
// The primes the exact matrix kernels work modulo: the largest primes below
// 2^62 in decreasing order, each above 2^61, found once and kept for the
// process.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane::inline matrices {

// Every prime of the table lies above 2^kWordPrimeBits.
inline constexpr int kWordPrimeBits = 61;

// The first `count` primes of the table (it grows on demand, under a lock).
std::vector<std::uint64_t> word_primes(std::size_t count);

}  // namespace quorvane::matrices
