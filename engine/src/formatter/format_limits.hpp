#pragma once
#include <cstdint>
#include <optional>

#include "formatter/formatting_error.hpp"

namespace quorvane {

inline constexpr std::uint64_t MAX_FORMAT_DEPTH = 1000;
inline constexpr std::uint64_t MAX_FORMAT_TERMS = 10000;

// The formatters' internal status: nothing on success, else the first error.
using FormatStatus = std::optional<FormattingError>;

// RecursionLimitExceeded for a depth above MAX_FORMAT_DEPTH.
inline FormatStatus check_format_depth(std::uint64_t depth) {
  if (depth > MAX_FORMAT_DEPTH) return FormattingError::recursion_limit_exceeded(depth, MAX_FORMAT_DEPTH);
  return std::nullopt;
}

// TooManyTerms for more than MAX_FORMAT_TERMS parts.
inline FormatStatus check_format_terms(std::uint64_t count) {
  if (count > MAX_FORMAT_TERMS) return FormattingError::too_many_terms(count, MAX_FORMAT_TERMS);
  return std::nullopt;
}

// Runs an appending formatter and turns its status into a result.
template <class Write>
FormatResult run_formatter(Write&& write) {
  std::string out;
  if (FormatStatus error = write(out)) return std::move(*error);
  return out;
}

}  // namespace quorvane
