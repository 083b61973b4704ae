#pragma once
#include <cstdint>
#include <functional>

namespace quorvane {

// Recursive walks of trees deeper than this run on a thread with a large
// stack instead of the caller's.
inline constexpr std::uint32_t kDeepRecursionThreshold = 2000;

// True on a thread started by run_on_deep_stack.
bool on_deep_stack() noexcept;

// Runs the function to completion on a thread whose stack fits recursion
// over any tree the engine can hold, and waits for it.
void run_on_deep_stack(const std::function<void()>& fn);

}  // namespace quorvane
