#pragma once
// Positive divisors of a machine integer, from its prime factorisation
// (Pollard's rho), so that a 64-bit prime costs microseconds instead of a
// trial division up to its square root.
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvane::inline solving {

// The prime factors of n ≥ 1 with their multiplicities, ascending.
std::vector<std::pair<std::uint64_t, unsigned>> factor_u64(std::uint64_t n);

// The positive divisors of |n| in ascending order; none for 0 and for
// −2^63, whose magnitude does not fit.
std::vector<std::int64_t> positive_divisors(std::int64_t n);

}  // namespace quorvane::solving
