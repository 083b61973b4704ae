/*
 * Derives a cache key from an expression's kind alone.
 */
#include "performance/expression_hash.hpp"

#include <array>

#include "core/siphash.hpp"

namespace quorvane::inline performance {

std::uint64_t compute_expr_hash(const Expression& e) noexcept {
  std::uint64_t index = static_cast<std::uint64_t>(e.kind());
  std::array<unsigned char, 8> bytes{};
  // Shifting fixes the byte order whatever the host's endianness: index 258 becomes 2, 1, then six
  // zeros.
  for (auto& byte : bytes) {
    byte = static_cast<unsigned char>(index & 0xff);
    index >>= 8;
  }
  return siphash_1_3(bytes);
}

}  // namespace quorvane::performance
