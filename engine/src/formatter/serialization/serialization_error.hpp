#pragma once
#include <cstdint>
#include <string>

namespace quorvane::inline formatter {

// The error of the expression serializer: a kind and its text. The debug
// text, e.g. InvalidFormat("expected value at line 1 column 1"), is the
// message JavaScript receives.
class SerializationError {
 public:
  enum class Kind : std::uint8_t { InvalidFormat, SerializationError, ParseError, UnsupportedType };

  SerializationError(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}
  static SerializationError invalid_format(std::string message) { return {Kind::InvalidFormat, std::move(message)}; }
  static SerializationError serialization_error(std::string message) {
    return {Kind::SerializationError, std::move(message)};
  }
  static SerializationError unsupported_type(std::string message) {
    return {Kind::UnsupportedType, std::move(message)};
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& message() const noexcept { return message_; }
  bool operator==(const SerializationError&) const = default;

  std::string fmt_debug() const;

 private:
  Kind kind_;
  std::string message_;
};

}  // namespace quorvane::formatter
