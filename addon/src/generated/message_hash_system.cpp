// The JavaScript class MessageHashSystem: key hashes, lookups by hash and
// the registry check. Static methods only.
#include "conversions/message_wrappers.hpp"
#include "educational/message_hash_system.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::message_hash_system {
namespace {

namespace h = quorvane::MessageHashSystem;

std::optional<quorvane::MessageTemplate> get_message_by_hash(std::int64_t hash) {
  return h::get_message_by_hash(static_cast<std::uint64_t>(hash));
}

// Returned as a signed 64-bit number: exact only below 2^53 in magnitude.
std::int64_t hash_message_key(const quorvane::MessageCategory& category, const quorvane::MessageType& type,
                              std::int64_t variant) {
  return static_cast<std::int64_t>(h::hash_message_key(category, type, low_byte(variant)));
}

const ClassRegistration registration{JsMessageHashSystem::info, {
    static_method<&get_message_by_hash>("getMessageByHash", "hash"),
    static_method<&hash_message_key>("hashMessageKey", "category, messageType, variant"),
    static_method<&h::validate_registry>("validateRegistry"),
}};

}  // namespace
}  // namespace quorvane_node::generated::message_hash_system
