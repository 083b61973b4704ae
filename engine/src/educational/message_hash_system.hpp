#pragma once
// Stable 64-bit hashes of template keys, and lookups and checks of the
// registry through them.
#include <cstdint>
#include <optional>

#include "educational/message_registry.hpp"

namespace quorvane::inline educational::MessageHashSystem {

// SipHash-1-3 with both keys zero over 17 bytes: the category and the type
// each as a 64-bit little-endian integer, then the variant byte.
std::uint64_t hash_message_key(MessageCategory category, MessageType message_type, std::uint8_t variant) noexcept;

// The template whose key hashes to `hash`, or nothing.
std::optional<MessageTemplate> get_message_by_hash(std::uint64_t hash);

// True when every template has a non-empty title and content.
bool validate_registry();

}  // namespace quorvane::educational::MessageHashSystem
