#pragma once
// The stable cache: one bounded map of expressions per thread, with hit and
// miss counters shared by the whole process. A thread's map is created
// empty on its first use and lives as long as the thread.
#include <array>
#include <cstdint>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline performance::stable_cache {

inline constexpr std::uint64_t kCapacity = 1000;

// A copy of this thread's entry; counts a hit or a miss.
std::optional<Expression> get(std::int64_t key);
void store(std::int64_t key, Expression value);
// Hits, misses and a constant 0.
std::array<std::uint64_t, 3> stats() noexcept;
// Entries in this thread's map.
std::uint64_t size();

}  // namespace quorvane::performance::stable_cache
