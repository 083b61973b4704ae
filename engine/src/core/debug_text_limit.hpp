#pragma once
// The bounds of debug texts. A whole debug text stops with an error past
// 64 MiB, or before it starts when the tree holds more nodes, counted at
// each occurrence of a shared subtree, than any writer takes. An excerpt,
// the form error messages show, stops after a few hundred bytes, whatever
// the size of the tree.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/expression.hpp"

namespace quorvane::inline core {

inline constexpr std::size_t kMaxDebugTextBytes = std::size_t{64} << 20;
inline constexpr std::size_t kDebugExcerptBytes = 1000;

// Thrown when a whole debug text would pass its bound.
class DebugTextTooLong : public std::length_error {
 public:
  using std::length_error::length_error;
};

// Called by Expression::fmt_debug before it writes a node: throws
// DebugTextTooLong when `out` has passed the bytes allowed, or when a whole
// text is asked for a tree of more than kMaxUnsharedNodes nodes; stops an
// excerpt that is full.
void check_debug_text_room(const std::string& out, std::uint64_t unshared_nodes);

// Where the debug text being written on this thread stops; set for a scope
// with ScopedThreadValue, and taken onto the deep stack by the walks that
// move there.
struct DebugTextEnd {
  std::size_t bytes;
  bool excerpt;
};
DebugTextEnd& debug_text_end() noexcept;

// Appends the debug text of e, cut after `bytes` bytes (at a character
// boundary) and closed with "…" when it is longer. Costs about `bytes`
// whatever the size of e.
void append_debug_excerpt(std::string& out, const Expression& e, std::size_t bytes = kDebugExcerptBytes);

}  // namespace quorvane::core
