#include "core/deep_stack.hpp"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "core/expression.hpp"

namespace quorvane::inline core {

namespace {

// What a thread knows of its stack: whether it is the full deep stack,
// which no tree can exhaust, and its lowest usable address, found at the
// first question (0 when the thread library cannot tell). One record, so
// that the question costs one thread-local lookup, which in a shared
// library is a call.
struct StackBounds {
  bool deep = false;
  bool measured = false;
  std::uintptr_t low = 0;
};

constinit thread_local StackBounds t_stack;

// Reserved address space only; pages are committed as the recursion uses
// them.
constexpr std::size_t kDeepStackBytes = std::size_t{1} << 30;

// Kept free below every walk, for the code the walk calls at its deepest.
constexpr std::size_t kStackReserveBytes = std::size_t{256} << 10;

// The smallest stack worth starting when the full one cannot be had (a
// limited address space): room for twice the deepest tree the bindings
// accept. Walks on it measure what is left like on any other thread.
constexpr std::size_t kSmallestDeepStackBytes =
    2 * (kStackReserveBytes + std::size_t{kMaxExpressionDepth} * kStackBytesPerLevel);

// The lowest usable address of this thread's stack; 0 when the thread
// library cannot tell.
std::uintptr_t measure_stack_low_end() noexcept {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  void* address = nullptr;
  std::size_t size = 0;
  std::size_t guard = 0;
  const bool known = pthread_attr_getstack(&attr, &address, &size) == 0;
  pthread_attr_getguardsize(&attr, &guard);
  pthread_attr_destroy(&attr);
  return known ? reinterpret_cast<std::uintptr_t>(address) + guard : 0;
}

struct Job {
  const std::function<void()>* fn;
  bool full_size;
  std::exception_ptr error;
};

void* run_job(void* arg) {
  auto* job = static_cast<Job*>(arg);
  t_stack.deep = job->full_size;
  try {
    (*job->fn)();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

// The first stack size to try: the full one, or under a limit on the
// address space, the largest halving of it within an eighth of the limit
// (but not below the smallest), which leaves the rest to the walk's own
// memory.
std::size_t first_stack_bytes() noexcept {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kDeepStackBytes;
  std::size_t bytes = kDeepStackBytes;
  while (bytes > kSmallestDeepStackBytes && bytes > limit.rlim_cur / 8) bytes /= 2;
  return std::max(bytes, kSmallestDeepStackBytes);
}

}  // namespace

bool on_deep_stack() noexcept { return t_stack.deep; }

bool fits_on_this_stack(std::uint32_t depth) noexcept {
  // The deep stack is sized for every tree the engine holds; moving again
  // would only start one thread per level.
  StackBounds& stack = t_stack;
  if (stack.deep) return true;
  if (!stack.measured) [[unlikely]] {
    stack.low = measure_stack_low_end();
    stack.measured = true;
  }
  const std::uintptr_t low = stack.low;
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (low == 0 || here <= low) return depth < 64;
  return here - low > kStackReserveBytes + std::size_t{depth} * kStackBytesPerLevel;
}

void run_on_deep_stack(const std::function<void()>& fn) {
  // The full stack, else halves of it down to the smallest one worth
  // having; never the caller's stack, which the walk was found to overflow.
  for (std::size_t bytes = first_stack_bytes(); bytes >= kSmallestDeepStackBytes; bytes /= 2) {
    Job job{&fn, bytes == kDeepStackBytes, nullptr};
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) break;
    pthread_t thread;
    const bool started =
        pthread_attr_setstacksize(&attr, bytes) == 0 && pthread_create(&thread, &attr, run_job, &job) == 0;
    pthread_attr_destroy(&attr);
    if (!started) continue;
    pthread_join(thread, nullptr);
    if (job.error) std::rethrow_exception(job.error);
    return;
  }
  throw DeepStackUnavailable("no stack of " + std::to_string(kSmallestDeepStackBytes >> 20) +
                             " MiB or more could be made for a walk over a deep expression");
}

}  // namespace quorvane::core
