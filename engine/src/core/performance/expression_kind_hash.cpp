/*
 * Writes the kind index out by shifts, lowest byte first, so the hash is the same on hosts of
 * either byte order.
 */
#include "core/performance/expression_kind_hash.hpp"

#include <array>

#include "core/siphash.hpp"

namespace quorvane {

std::uint64_t compute_expr_hash(const Expression& e) noexcept {
  const auto index = static_cast<std::uint64_t>(e.kind());
  std::array<unsigned char, 8> message{};
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<unsigned char>(index >> (8 * i));
  return siphash_1_3(message);
}

}  // namespace quorvane
