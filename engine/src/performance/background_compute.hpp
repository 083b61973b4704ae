#pragma once
// Simplification off the caller's thread: callers submit tasks with a
// priority, a worker takes them highest priority first (submission order
// among equals), simplifies each and keeps the timed result, and callers
// fetch results by task id or by expression. The workers are a pool of at
// most kMaxWorkerThreads threads shared by every service; each service's
// tasks run one at a time, in queue order.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline performance {

// A task's priority: a higher level runs earlier. The system itself
// submits the levels 1, 2 and 3.
struct ComputePriority {
  std::uint8_t level = 0;
  friend bool operator==(ComputePriority, ComputePriority) = default;
  friend auto operator<=>(ComputePriority, ComputePriority) = default;
};

using ComputeClock = std::chrono::steady_clock;

struct ComputeTask {
  std::uint64_t task_id = 0;
  Expression expression;
  ComputePriority priority;
  double estimate = 0.0;
  ComputeClock::time_point submitted_at;
};

struct ComputeResult {
  std::uint64_t task_id = 0;
  Expression input_expression;
  Expression simplified_result;
  std::chrono::nanoseconds compute_time{0};
  ComputeClock::time_point completed_at;
};

struct BackgroundComputeStatistics {
  std::chrono::nanoseconds average_compute_time{0};
  std::map<ComputePriority, std::uint64_t> queued_by_priority;
  std::uint64_t queue_length = 0;
  std::uint64_t completed_tasks = 0;
  std::uint64_t stored_results = 0;
  bool worker_running = false;
};

namespace detail {
struct BackgroundState;
}

class BackgroundCompute {
 public:
  static constexpr std::uint64_t kMaxResults = 1000;
  static constexpr std::uint64_t kMaxQueueSize = 500;
  // Worker threads of the whole process, started as tasks arrive and kept
  // for the rest of it, sleeping while there is no work.
  static constexpr std::size_t kMaxWorkerThreads = 4;

  // A running service; its tasks go to the shared workers.
  BackgroundCompute();
  // Stops the service: no further task of it is taken.
  ~BackgroundCompute();
  BackgroundCompute(BackgroundCompute&&) noexcept = default;
  BackgroundCompute& operator=(BackgroundCompute&&) noexcept = default;
  BackgroundCompute(const BackgroundCompute&) = delete;
  BackgroundCompute& operator=(const BackgroundCompute&) = delete;

  // Queues the expression and gives its id (ids start at 1, never reused).
  std::uint64_t submit_task(Expression expression, ComputePriority priority, double estimate);
  std::optional<ComputeResult> get_result(std::uint64_t task_id) const;
  // The earliest stored result whose input is structurally equal to e.
  std::optional<ComputeResult> get_result_by_expression(const Expression& e) const;
  BackgroundComputeStatistics get_statistics() const;
  // Queues the likely follow-up requests for e (the expression itself,
  // its factored or expanded form, its derivative, …).
  void predict_and_precompute(const Expression& e);
  // Queues eight common expressions with priority 1.
  void precompute_common_expressions();
  // Empties the queue and the result store; the counter and worker stay.
  void clear();
  // Clears the running flag: no further task is taken, and tasks
  // submitted afterwards stay queued.
  void stop_worker();
  // The queued tasks' (id, priority) in the order the worker takes them.
  std::vector<std::pair<std::uint64_t, ComputePriority>> queued_tasks() const;
  // The worker threads started so far in this process.
  static std::size_t worker_threads();

 private:
  std::shared_ptr<detail::BackgroundState> state_;
};

// The process-wide service: created on first use with the common
// expressions queued, never stopped or freed.
BackgroundCompute& global_background_compute();

}  // namespace quorvane::performance
