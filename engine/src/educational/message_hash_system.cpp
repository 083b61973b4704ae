/*
 * Turns template keys into fixed byte messages, hashes them, and walks the registry to find a
 * template by hash or check its texts.
 */
#include "educational/message_hash_system.hpp"

#include <array>

#include "core/siphash.hpp"

namespace quorvane::inline educational::MessageHashSystem {
namespace {

// Shifts put the lowest byte first whatever the host's byte order: 0x0102 becomes 02 01, then six
// zero bytes.
void put_le64(unsigned char* out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

std::uint64_t hash_message_key(MessageCategory category, MessageType message_type, std::uint8_t variant) noexcept {
  std::array<unsigned char, 17> message{};
  put_le64(message.data(), static_cast<std::uint64_t>(category));
  put_le64(message.data() + 8, static_cast<std::uint64_t>(message_type));
  message[16] = variant;
  return siphash_1_3(message);
}

// Rehashes the keys one by one, so the cost grows with the registry; the first match in iteration
// order is returned.
std::optional<MessageTemplate> get_message_by_hash(std::uint64_t hash) {
  for (const auto& [key, found] : *MESSAGE_REGISTRY) {
    if (hash_message_key(key.category, key.message_type, key.variant) == hash) return found;
  }
  return std::nullopt;
}

bool validate_registry() {
  for (const auto& entry : *MESSAGE_REGISTRY) {
    if (entry.second.title.empty() || entry.second.content.empty()) return false;
  }
  return true;
}

}  // namespace quorvane::educational::MessageHashSystem
