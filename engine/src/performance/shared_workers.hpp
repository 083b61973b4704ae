#pragma once
// A bounded set of threads shared by many owners of work: an owner with
// work waits in a ready list, a free thread takes it, runs one step of its
// work and puts it back at the end while it has more, so that one owner's
// steps run one at a time and the owners take turns. Threads start as work
// arrives and none is free, up to the bound, sleep while there is no work
// and live until the process ends.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

namespace quorvane::inline performance {

// An owner of work served by SharedWorkers.
class SharedWork {
 public:
  virtual ~SharedWork() = default;
  // One step of the work, run on a worker thread outside every lock of
  // the workers.
  virtual void run_step() = 0;
  // Whether a step is still due; asked under the workers' lock, so it must
  // take no lock that is held while scheduling.
  virtual bool has_more() = 0;

 private:
  friend class SharedWorkers;
  bool scheduled_ = false;   // in the ready list or in a worker's hands
  bool asked_again_ = false;  // scheduled again while in a worker's hands
};

class SharedWorkers {
 public:
  explicit SharedWorkers(std::size_t max_threads) : max_threads_(max_threads) {}
  SharedWorkers(const SharedWorkers&) = delete;
  SharedWorkers& operator=(const SharedWorkers&) = delete;

  // Queues the owner unless it is queued already; an owner in a worker's
  // hands runs again afterwards. False, with nothing queued, when no
  // thread runs and none can be started.
  bool schedule(const std::shared_ptr<SharedWork>& work);
  // Waits until nothing is queued or running, at most `limit`.
  void wait_until_idle(std::chrono::milliseconds limit);
  // The threads started so far.
  std::size_t threads();

 private:
  void run();

  const std::size_t max_threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<SharedWork>> ready_;
  std::size_t threads_ = 0;
  std::size_t waiting_ = 0;  // threads asleep for want of work
  std::size_t running_ = 0;  // steps in workers' hands
};

}  // namespace quorvane::performance
