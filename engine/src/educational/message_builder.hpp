#pragma once
// Fills one template of MESSAGE_REGISTRY into a Step.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "educational/message_key.hpp"
#include "educational/step.hpp"

namespace quorvane::inline educational {

class MessageBuilder {
 public:
  MessageBuilder(MessageCategory category, MessageType message_type, std::uint8_t variant)
      : key_{category, message_type, variant} {}
  explicit MessageBuilder(MessageKey key) : key_(key) {}

  // Stores name -> value; a later value for the same name replaces the
  // earlier one.
  MessageBuilder& with_substitution(std::string_view name, std::string_view value) &;
  MessageBuilder&& with_substitution(std::string_view name, std::string_view value) &&;

  // The step of the template: its title unchanged and its content with
  // every "{name}" that has a value replaced by it, in one left-to-right
  // pass (inserted values are never scanned again, so the result does not
  // depend on the order of the substitutions). Placeholders without a value
  // stay as written. Nothing when the registry has no template for the key.
  std::optional<Step> build() const;

  const MessageKey& key() const noexcept { return key_; }

 private:
  MessageKey key_;
  std::map<std::string, std::string, std::less<>> substitutions_;
};

// `text` with each "{name}" whose name `substitutions` holds replaced by its
// value, scanning once from the left; linear in the text and the values.
std::string fill_placeholders(std::string_view text,
                              const std::map<std::string, std::string, std::less<>>& substitutions);

}  // namespace quorvane::educational
