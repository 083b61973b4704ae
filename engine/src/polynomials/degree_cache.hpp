#pragma once
// The per-thread cache of polynomial degrees, which the symbolic long
// division asks for at every step.
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "polynomials/properties.hpp"

namespace quorvane::inline polynomials {

// Entries a thread's cache holds before its oldest quarter (by last use)
// is evicted.
inline constexpr std::size_t kPolynomialCacheCapacity = 1024;

// Stamps of last use, shared by every thread's cache: each read takes the
// next value, so stamps are unique and increase in order of use.
extern std::atomic<std::uint64_t> GLOBAL_ACCESS_COUNTER;

// compute_degree_impl(e, x) through the calling thread's cache; only
// degrees that exist are stored.
OptionalDegree degree(const Expression& e, const Symbol& x);

// The number of expressions in the calling thread's cache.
std::size_t polynomial_cache_size();

}  // namespace quorvane::polynomials
