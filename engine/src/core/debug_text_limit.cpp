/*
 * Holds the per-thread end of the debug text being written and enforces it. The writer asks for
 * room before each node; a full excerpt unwinds by a private exception caught here, while a whole
 * text fails with DebugTextTooLong.
 */
#include "core/debug_text_limit.hpp"

#include "core/bounded_debug_text.hpp"
#include "core/error_text.hpp"
#include "core/scoped_thread_flag.hpp"
#include "core/tree_size.hpp"

namespace quorvane::inline core {

namespace {

thread_local DebugTextEnd t_end{kMaxDebugTextBytes, false};

// Ends the writing of an excerpt that is full; never escapes
// append_debug_excerpt.
struct ExcerptFull {};

}  // namespace

void check_debug_text_room(const std::string& out, std::uint64_t unshared_nodes) {
  // An excerpt ignores the node count, since its byte bound alone stops it early.
  if (out.size() <= t_end.bytes && (t_end.excerpt || unshared_nodes <= kMaxUnsharedNodes)) return;
  if (t_end.excerpt) throw ExcerptFull{};
  if (out.size() > t_end.bytes)
    throw DebugTextTooLong("debug text longer than " + std::to_string(kMaxDebugTextBytes) + " bytes");
  throw DebugTextTooLong("debug text of a tree of more than " + std::to_string(kMaxUnsharedNodes) +
                         " nodes counted without sharing");
}

DebugTextEnd& debug_text_end() noexcept { return t_end; }

void append_debug_excerpt(std::string& out, const Expression& e, std::size_t bytes) {
  const std::size_t start = out.size();
  try {
    // The end is a position in out: with 200 bytes already there and 1000 allowed, it is 1200.
    ScopedThreadValue<DebugTextEnd> scope(t_end, {start + bytes, true});
    e.fmt_debug(out);
  } catch (const ExcerptFull&) {
    // The text stopped past the end; the cut below closes it.
  }
  cut_to_excerpt(out, start, bytes);
}

std::optional<std::string> debug_text_within(const Expression& e, std::size_t max_bytes) {
  std::string out;
  try {
    ScopedThreadValue<DebugTextEnd> scope(t_end, {max_bytes, true});
    e.fmt_debug(out);
  } catch (const ExcerptFull&) {
    return std::nullopt;
  }
  // Room is checked before a node is written, so the last one may pass the bound without a throw.
  if (out.size() > max_bytes) return std::nullopt;
  return out;
}

}  // namespace quorvane::core
