#include "core/deep_stack.hpp"

#include <pthread.h>

#include <exception>

namespace quorvane {

namespace {

thread_local bool t_on_deep_stack = false;

// Reserved address space only; pages are committed as the recursion uses
// them.
constexpr std::size_t kDeepStackBytes = std::size_t{1} << 30;

struct Job {
  const std::function<void()>* fn;
  std::exception_ptr error;
};

void* run_job(void* arg) {
  auto* job = static_cast<Job*>(arg);
  t_on_deep_stack = true;
  try {
    (*job->fn)();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

}  // namespace

bool on_deep_stack() noexcept { return t_on_deep_stack; }

void run_on_deep_stack(const std::function<void()>& fn) {
  Job job{&fn, nullptr};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kDeepStackBytes);
  pthread_t thread;
  const bool started = pthread_create(&thread, &attr, run_job, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!started) {
    // No thread to be had: run here and rely on the caller's bounds.
    fn();
    return;
  }
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
}

}  // namespace quorvane
