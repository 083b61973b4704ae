#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace quorvane::inline core {

// Stack a recursive walk may take per level of the tree, generously: a
// level is often several frames (a walk, a dispatch, an evaluator), and
// sanitizer and debug builds make every frame several times larger.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr std::size_t kStackBytesPerLevel = std::size_t{32} << 10;
#elif !defined(NDEBUG)
inline constexpr std::size_t kStackBytesPerLevel = std::size_t{16} << 10;
#else
inline constexpr std::size_t kStackBytesPerLevel = std::size_t{8} << 10;
#endif

// True when a recursive walk `depth` levels deep fits in what is left of
// the calling thread's stack, with room to spare for whatever runs below
// the walk (allocation, Node-API, the C library). Walks that do not fit go
// to run_on_deep_stack. Always true on the full deep stack itself.
bool fits_on_this_stack(std::uint32_t depth) noexcept;

// True on a thread started by run_on_deep_stack with the full deep stack.
bool on_deep_stack() noexcept;

// Thrown by run_on_deep_stack when no thread with a large stack can be
// started (the address space is limited or used up).
class DeepStackUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs the function to completion on a thread whose stack fits recursion
// over any tree the engine can hold, and waits for it. When that stack
// cannot be had, a smaller one (still far larger than the deepest tree the
// bindings accept needs) is used, on which fits_on_this_stack measures;
// when none can be had, throws DeepStackUnavailable without running fn.
void run_on_deep_stack(const std::function<void()>& fn);

}  // namespace quorvane::core
