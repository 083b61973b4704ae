/*
 * Turns a 128-bit count into an Integer when it fits a signed 64-bit value, and otherwise
 * assembles a GMP integer from its two 64-bit halves.
 */
#include "matrices/count_expression.hpp"

#include <cstdint>

namespace quorvane::inline matrices {

Expression count_expression(unsigned __int128 count) {
  if (count <= static_cast<unsigned __int128>(INT64_MAX)) return Expression::integer(static_cast<std::int64_t>(count));
  // The high half goes in first and is shifted up: 2^64 + 5 has halves 1 and 5.
  mpz_class value = static_cast<unsigned long>(static_cast<std::uint64_t>(count >> 64));
  value <<= 64;
  value += static_cast<unsigned long>(static_cast<std::uint64_t>(count));
  return Expression::big_integer(value);
}

}  // namespace quorvane::matrices
