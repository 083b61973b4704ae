/*
 * Formats matrix shapes and multiplies sizes with an overflow check.
 */
#include "matrices/matrix_size.hpp"

namespace quorvane::inline matrices {

std::string shape_text(std::uint64_t rows, std::uint64_t cols) {
  return std::to_string(rows) + "x" + std::to_string(cols);
}

// The bound itself is allowed, and an empty list counts as 1. Overflow is tested at each step, so
// 2^40, 2^40, 0 gives none although the full product is 0.
std::optional<std::uint64_t> bounded_product(std::initializer_list<std::uint64_t> factors, std::uint64_t bound) {
  std::uint64_t product = 1;
  for (std::uint64_t f : factors)
    if (__builtin_mul_overflow(product, f, &product)) return std::nullopt;
  if (product > bound) return std::nullopt;
  return product;
}

}  // namespace quorvane::matrices
