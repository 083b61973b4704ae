#include "performance/shared_workers.hpp"

#include <system_error>
#include <thread>

namespace quorvane::inline performance {

bool SharedWorkers::schedule(const std::shared_ptr<SharedWork>& work) {
  std::lock_guard lock(mutex_);
  if (waiting_ == 0 && threads_ < max_threads_) {
    try {
      std::thread([this] { run(); }).detach();
      ++threads_;
    } catch (const std::system_error&) {
      // The work waits for a busy thread, when there is one.
    }
  }
  if (threads_ == 0) return false;
  if (work->scheduled_) {
    work->asked_again_ = true;
    return true;
  }
  work->scheduled_ = true;
  ready_.push_back(work);
  wake_.notify_one();
  return true;
}

void SharedWorkers::wait_until_idle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  idle_.wait_for(lock, limit, [&] { return ready_.empty() && running_ == 0; });
}

std::size_t SharedWorkers::threads() {
  std::lock_guard lock(mutex_);
  return threads_;
}

void SharedWorkers::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    ++waiting_;
    wake_.wait(lock, [&] { return !ready_.empty(); });
    --waiting_;
    std::shared_ptr<SharedWork> work = std::move(ready_.front());
    ready_.pop_front();
    ++running_;
    lock.unlock();
    try {
      work->run_step();
    } catch (...) {
      // Out of memory in a step: the step is dropped, the owner goes on.
    }
    lock.lock();
    --running_;
    // Decided under the lock: a later schedule finds the owner unscheduled
    // and queues it again.
    const bool again = work->asked_again_ || work->has_more();
    work->asked_again_ = false;
    if (again) {
      ready_.push_back(std::move(work));
    } else {
      work->scheduled_ = false;
      if (ready_.empty() && running_ == 0) idle_.notify_all();
    }
  }
}

}  // namespace quorvane::performance
