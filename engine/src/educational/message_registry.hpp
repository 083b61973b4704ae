#pragma once
// The process-wide table of English explanation templates. Explaining code
// never writes its sentences inline: it picks a key here and fills the
// template's "{name}" placeholders through MessageBuilder.
#include <algorithm>
#include <span>
#include <string_view>
#include <unordered_map>

#include "educational/message_key.hpp"

namespace quorvane::inline educational {

// One template. All three parts are static texts that live for the whole
// process; a title never holds a placeholder. `placeholders` lists the
// names the content is meant to receive; nothing checks it against the
// content.
struct MessageTemplate {
  std::string_view title;
  std::string_view content;
  std::span<const std::string_view> placeholders;

  bool operator==(const MessageTemplate& other) const {
    return title == other.title && content == other.content &&
           std::ranges::equal(placeholders, other.placeholders);
  }
};

using MessageRegistry = std::unordered_map<MessageKey, MessageTemplate, MessageKeyHash>;

// A new table of the 188 templates. MESSAGE_REGISTRY holds the one the
// process uses; this is for measuring and checking the build.
MessageRegistry build_message_registry();

// Built once, on the first access from any thread, from static data; then
// only read, and never freed. Use it as MESSAGE_REGISTRY->find(key).
struct MessageRegistryAccess {
  const MessageRegistry& operator*() const;
  const MessageRegistry* operator->() const { return &**this; }
};
inline constexpr MessageRegistryAccess MESSAGE_REGISTRY{};

// The template of the key, or null.
const MessageTemplate* find_message(MessageKey key);

}  // namespace quorvane::educational
