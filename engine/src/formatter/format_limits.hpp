#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/tree_size.hpp"
#include "formatter/formatting_error.hpp"

namespace quorvane::inline formatter {

inline constexpr std::uint64_t MAX_FORMAT_DEPTH = 1000;
// Text longer than this is refused: a tree that shares its subtrees can
// stand for text far larger than memory.
inline constexpr std::size_t MAX_FORMAT_OUTPUT_BYTES = std::size_t{64} << 20;

// The formatters' internal status: nothing on success, else the first error.
using FormatStatus = std::optional<FormattingError>;

// RecursionLimitExceeded for a depth above MAX_FORMAT_DEPTH.
inline FormatStatus check_format_depth(std::uint64_t depth) {
  if (depth > MAX_FORMAT_DEPTH) return FormattingError::recursion_limit_exceeded(depth, MAX_FORMAT_DEPTH);
  return std::nullopt;
}

// Trees of more nodes than this, counted without sharing, are refused
// before any text is written: each node writes at least a few bytes, so
// their text would pass MAX_FORMAT_OUTPUT_BYTES anyway.
inline constexpr std::uint64_t MAX_FORMAT_NODES = MAX_FORMAT_OUTPUT_BYTES / 4;

// The parts of one sum, product, call or set: as many as the node bound
// allows, so that whatever the engine answers within the node and text
// bounds is written.
inline constexpr std::uint64_t MAX_FORMAT_TERMS = MAX_FORMAT_NODES;

// MemoryLimitExceeded for a tree of more than MAX_FORMAT_NODES nodes.
inline FormatStatus check_format_size(const Expression& e) {
  if (unshared_node_count(e, MAX_FORMAT_NODES + 1) > MAX_FORMAT_NODES) {
    return FormattingError(formatting_errors::MemoryLimitExceeded{});
  }
  return std::nullopt;
}

// What every node of a text formatter checks first: RecursionLimitExceeded
// for a depth above MAX_FORMAT_DEPTH, MemoryLimitExceeded once the text
// written so far passes MAX_FORMAT_OUTPUT_BYTES.
inline FormatStatus check_format_step(const std::string& out, std::uint64_t depth) {
  if (auto error = check_format_depth(depth)) return error;
  if (out.size() > MAX_FORMAT_OUTPUT_BYTES) return FormattingError(formatting_errors::MemoryLimitExceeded{});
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

}  // namespace quorvane::formatter
