/*
 * Defines the error value that formatters return in place of text. Each failure is a small struct
 * with its own details, and FormattingError holds exactly one of them in a variant. Callers can
 * ask for the kind, fetch the details by type, compare errors or print them.
 */
#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "core/result.hpp"
#include "formatter/math_language.hpp"

namespace quorvane::inline formatter {

namespace formatting_errors {
struct RecursionLimitExceeded {
  std::uint64_t depth;
  std::uint64_t limit;
  bool operator==(const RecursionLimitExceeded&) const = default;
};
struct UnsupportedExpression {
  std::string expr_type;
  MathLanguage target_format;
  bool operator==(const UnsupportedExpression&) const = default;
};
struct TooManyTerms {
  std::uint64_t count;
  std::uint64_t limit;
  bool operator==(const TooManyTerms&) const = default;
};
struct InvalidMathConstruct {
  std::string reason;
  bool operator==(const InvalidMathConstruct&) const = default;
};
struct MemoryLimitExceeded {
  bool operator==(const MemoryLimitExceeded&) const = default;
};
struct SerializationError {
  std::string message;
  bool operator==(const SerializationError&) const = default;
};
}  // namespace formatting_errors

// The order must match the alternatives of FormattingError::Variant, because kind() casts the
// variant index straight to this enum. TooManyTerms is third in both, so index 2 maps to it.
enum class FormattingErrorKind : std::uint8_t {
  RecursionLimitExceeded,
  UnsupportedExpression,
  TooManyTerms,
  InvalidMathConstruct,
  MemoryLimitExceeded,
  SerializationError,
};

// The error of every formatter. Its debug text is the message JavaScript
// receives.
class FormattingError {
 public:
  using Variant =
      std::variant<formatting_errors::RecursionLimitExceeded, formatting_errors::UnsupportedExpression,
                   formatting_errors::TooManyTerms, formatting_errors::InvalidMathConstruct,
                   formatting_errors::MemoryLimitExceeded, formatting_errors::SerializationError>;

  // Left implicit so that a function returning FormattingError can return one of the detail
  // structs directly, as the factories below do. V has to be something the variant can be built
  // from, otherwise the initializer does not compile.
  template <class V>
  FormattingError(V v) : v_(std::move(v)) {}

  static FormattingError recursion_limit_exceeded(std::uint64_t depth, std::uint64_t limit) {
    return formatting_errors::RecursionLimitExceeded{depth, limit};
  }
  static FormattingError too_many_terms(std::uint64_t count, std::uint64_t limit) {
    return formatting_errors::TooManyTerms{count, limit};
  }
  static FormattingError serialization_error(std::string message) {
    return formatting_errors::SerializationError{std::move(message)};
  }

  FormattingErrorKind kind() const noexcept { return static_cast<FormattingErrorKind>(v_.index()); }
  const Variant& variant() const noexcept { return v_; }
  // Gives null when the error holds another alternative. The pointer refers into this error, so it
  // is valid only while the error lives and is not reassigned.
  template <class V>
  const V* get_if() const noexcept {
    return std::get_if<V>(&v_);
  }
  bool operator==(const FormattingError&) const = default;

  // RecursionLimitExceeded { depth: 1001, limit: 1000 }
  std::string fmt_debug() const;

 private:
  Variant v_;
};

using FormatResult = Result<std::string, FormattingError>;

}  // namespace quorvane::formatter
