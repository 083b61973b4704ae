/*
 * Simplifies expressions on one detached worker thread per service and keeps the results for
 * lookup by task id or by input expression. A submitted task waits in the FIFO of its priority
 * level; the worker takes the highest level first, simplifies with no lock held, and files the
 * result in a bounded store. Service and worker share one state block through a shared pointer, so
 * it lives until both have let go. Queue, store, id counter and running flag have separate
 * mutexes, and no code here holds two of them at once.
 */
#include "core/performance/background_compute.hpp"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvane {

namespace detail {

// The queue keeps one FIFO per priority level, so submitting, taking the
// next task and purging low priorities never shift other tasks.
struct TaskQueue {
  std::mutex mutex;
  std::condition_variable wake;  // cuts the worker's idle wait short
  // Indexed by priority level; higher indexes are served first.
  std::array<std::deque<ComputeTask>, 256> by_priority;
  // The sum of all FIFO lengths. Each push, pop and clear must adjust it under the mutex, because
  // the purge limit and the worker's wait test read it instead of the FIFOs.
  std::uint64_t size = 0;
  bool stop_requested = false;
  bool worker_idle = false;  // the worker is waiting: a submit must wake it
};

// Results by id, their ids in completion order (the eviction order) and,
// per input expression, the ids of its results in completion order.
struct ResultStore {
  std::mutex mutex;
  std::unordered_map<std::uint64_t, ComputeResult> results;
  std::deque<std::uint64_t> completion_order;
  std::unordered_map<Expression, std::deque<std::uint64_t>, ExpressionHash> by_input;
};

// Held by the service and by its worker, so a worker still busy when the service is destroyed
// finishes on valid memory.
struct BackgroundState {
  TaskQueue queue;
  ResultStore store;
  std::mutex counter_mutex;
  std::uint64_t next_id = 1;
  std::mutex running_mutex;
  bool running = false;
};

}  // namespace detail

namespace {

using detail::BackgroundState;
using namespace std::chrono_literals;

// The longest single idle wait; after it the worker looks at the running flag again even if nobody
// woke it.
constexpr auto kIdleWait = 100ms;

// The caller holds the queue mutex. Lower levels wait for as long as any higher level has tasks;
// within a level the oldest goes first.
std::optional<ComputeTask> take_front(detail::TaskQueue& queue) {
  if (queue.size == 0) return std::nullopt;
  // The test comes before the decrement, so the body sees 255 down to 0 and never a wrapped index.
  for (std::size_t level = queue.by_priority.size(); level-- > 0;) {
    auto& fifo = queue.by_priority[level];
    if (fifo.empty()) continue;
    ComputeTask task = std::move(fifo.front());
    fifo.pop_front();
    --queue.size;
    return task;
  }
  return std::nullopt;
}

// The caller holds the queue mutex. The length is subtracted before the clear, which would make it
// zero. The ids of the removed tasks never get a result.
void remove_level(detail::TaskQueue& queue, std::size_t level) {
  queue.size -= queue.by_priority[level].size();
  queue.by_priority[level].clear();
}

// The caller holds the store mutex. Evicts the oldest results until there is room for one more,
// keeping the three containers in step.
void store_result(detail::ResultStore& store, ComputeResult result) {
  while (store.results.size() >= BackgroundCompute::kMaxResults && !store.completion_order.empty()) {
    const std::uint64_t oldest = store.completion_order.front();
    store.completion_order.pop_front();
    auto found = store.results.find(oldest);
    if (found == store.results.end()) continue;
    // The lookup key lives inside the stored result, so the index is updated first and the result
    // erased last.
    auto ids = store.by_input.find(found->second.input_expression);
    if (ids != store.by_input.end()) {
      std::erase(ids->second, oldest);
      // Without this the index would keep an empty list for every input whose results are gone.
      if (ids->second.empty()) store.by_input.erase(ids);
    }
    store.results.erase(found);
  }
  // The id and the input expression are read before the last line moves the result away.
  const std::uint64_t id = result.task_id;
  store.completion_order.push_back(id);
  store.by_input[result.input_expression].push_back(id);
  store.results.insert_or_assign(id, std::move(result));
}

bool is_running(BackgroundState& state) {
  std::lock_guard lock(state.running_mutex);
  return state.running;
}

// Takes the pointer by value: this copy keeps the state alive after the service is gone.
void run_worker(std::shared_ptr<BackgroundState> state) {
  while (is_running(*state)) {
    std::optional<ComputeTask> task;
    {
      // The stop check and the take share one lock, so a stop request comes either before the
      // take, and no task is taken, or after it, and that one task is still finished and stored.
      std::unique_lock lock(state->queue.mutex);
      // Once stop_worker has returned no further task is taken.
      if (state->queue.stop_requested) return;
      task = take_front(state->queue);
      if (!task) {
        // Set under the lock that the wait releases, so a submitter that gets in during the wait
        // sees it and notifies. While the worker is busy, submitters skip the notification.
        state->queue.worker_idle = true;
        state->queue.wake.wait_for(lock, kIdleWait,
                                   [&] { return state->queue.size > 0 || state->queue.stop_requested; });
        state->queue.worker_idle = false;
        // Whatever ended the wait, both stop conditions are tested again before a task is taken.
        continue;
      }
    }
    try {
      const auto start = ComputeClock::now();
      Expression simplified = task->expression.simplify();
      const auto end = ComputeClock::now();
      // The input is moved only now, after simplify has read it. A clock that did not advance
      // gives zero, so the time is never negative; get_statistics relies on that when it casts to
      // unsigned.
      ComputeResult result{task->task_id, std::move(task->expression), std::move(simplified),
                           end > start ? std::chrono::duration_cast<std::chrono::nanoseconds>(end - start)
                                       : std::chrono::nanoseconds{0},
                           ComputeClock::now()};
      std::lock_guard lock(state->store.mutex);
      store_result(state->store, std::move(result));
    } catch (...) {
      // Out of memory while simplifying: the task is dropped, the worker
      // goes on with the next one.
    }
  }
}

Expression x_symbol() { return Expression::symbol("x"); }
Expression call(std::string_view name, std::vector<Expression> args) {
  return Expression::function(name, std::move(args));
}
Expression derivative_call(const Expression& e) { return call("derivative", {e, x_symbol()}); }

// The bounds are strict: 0.8 gives level 3, 0.7 gives level 2 and 0.4 gives level 1.
ComputePriority priority_of(double probability) {
  if (probability > 0.7) return {3};
  if (probability > 0.4) return {2};
  return {1};
}

// Looks at direct operands only; a sum nested deeper, such as inside a function argument, does not
// count.
bool has_sum_operand(const Expression& e) {
  for (const Expression& f : e.operands())
    if (f.kind() == ExprKind::Add) return true;
  return false;
}

// The likely follow-up requests for e, with their probabilities.
std::vector<std::pair<Expression, double>> predictions(const Expression& e) {
  std::vector<std::pair<Expression, double>> out;
  switch (e.kind()) {
    case ExprKind::Add:
      out.emplace_back(e, 0.9);
      if (e.operands().size() >= 3) out.emplace_back(call("factor", {e}), 0.6);
      out.emplace_back(derivative_call(e), 0.4);
      break;
    case ExprKind::Mul:
      out.emplace_back(e, 0.9);
      if (has_sum_operand(e)) out.emplace_back(call("expand", {e}), 0.7);
      out.emplace_back(derivative_call(e), 0.4);
      break;
    // For (x+1)^2 this lists the power itself at 0.8, its derivative at 0.6 and its expansion at
    // 0.7, which priority_of turns into levels 3, 2 and 2.
    case ExprKind::Pow:
      out.emplace_back(e, 0.8);
      out.emplace_back(derivative_call(e), 0.6);
      if (e.base().kind() == ExprKind::Add) out.emplace_back(call("expand", {e}), 0.7);
      break;
    case ExprKind::Function: {
      const std::string_view name = e.function_name();
      if (name == "sin" || name == "cos" || name == "tan") {
        out.emplace_back(derivative_call(e), 0.7);
        out.emplace_back(call("trigsimp", {e}), 0.5);
      } else if (name == "exp" || name == "log") {
        out.emplace_back(derivative_call(e), 0.6);
      } else {
        out.emplace_back(derivative_call(e), 0.3);
      }
      break;
    }
    default:
      out.emplace_back(derivative_call(e), 0.3);
      out.emplace_back(call("integrate", {e, x_symbol()}), 0.2);
      break;
  }
  return out;
}

}  // namespace

// The flag is set before the thread starts; otherwise the worker could read false and end at once.
BackgroundCompute::BackgroundCompute() : state_(std::make_shared<BackgroundState>()) {
  {
    std::lock_guard lock(state_->running_mutex);
    state_->running = true;
  }
  std::thread(run_worker, state_).detach();
}

// Asks the worker to stop but does not wait for it.
BackgroundCompute::~BackgroundCompute() {
  if (state_) stop_worker();
}

// Returns at once. The id does not promise a result: the task may be purged or cleared, or its
// result evicted before anyone asks.
std::uint64_t BackgroundCompute::submit_task(Expression expression, ComputePriority priority, double estimate) {
  std::uint64_t id;
  {
    std::lock_guard lock(state_->counter_mutex);
    id = state_->next_id++;
  }
  ComputeTask task{id, std::move(expression), priority, estimate, ComputeClock::now()};
  bool wake = false;
  {
    std::lock_guard lock(state_->queue.mutex);
    auto& queue = state_->queue;
    // A full queue first loses level 1, then, if still full, everything but level 3. Level 3 is
    // kept here, so kMaxQueueSize triggers purges and is no hard cap.
    if (queue.size >= kMaxQueueSize) remove_level(queue, 1);
    if (queue.size >= kMaxQueueSize) {
      for (std::size_t level = 0; level < queue.by_priority.size(); ++level)
        if (level != 3) remove_level(queue, level);
    }
    queue.by_priority[priority.level].push_back(std::move(task));
    ++queue.size;
    wake = queue.worker_idle;
  }
  // Notified after the lock is released, so the woken worker does not run straight into a held
  // mutex.
  if (wake) state_->queue.wake.notify_one();
  return id;
}

// Returns a copy, because the worker may evict the entry once the lock is released. Empty for
// pending, dropped, evicted and unknown ids alike.
std::optional<ComputeResult> BackgroundCompute::get_result(std::uint64_t task_id) const {
  std::lock_guard lock(state_->store.mutex);
  auto found = state_->store.results.find(task_id);
  if (found == state_->store.results.end()) return std::nullopt;
  return found->second;
}

std::optional<ComputeResult> BackgroundCompute::get_result_by_expression(const Expression& e) const {
  std::lock_guard lock(state_->store.mutex);
  auto ids = state_->store.by_input.find(e);
  if (ids == state_->store.by_input.end() || ids->second.empty()) return std::nullopt;
  // The front is the oldest result still held for this input. at() relies on store_result and
  // clear keeping index and results in step.
  return state_->store.results.at(ids->second.front());
}

// Each block locks on its own, so the figures may stem from slightly different moments, and the
// per-level counts need not add up to queue_length.
BackgroundComputeStatistics BackgroundCompute::get_statistics() const {
  BackgroundComputeStatistics stats;
  {
    std::lock_guard lock(state_->queue.mutex);
    stats.queue_length = state_->queue.size;
  }
  {
    std::lock_guard lock(state_->store.mutex);
    stats.completed_tasks = state_->store.results.size();
  }
  stats.worker_running = is_running(*state_);
  {
    std::lock_guard lock(state_->queue.mutex);
    for (std::size_t level = 0; level < state_->queue.by_priority.size(); ++level) {
      if (const auto n = state_->queue.by_priority[level].size(); n > 0)
        stats.queued_by_priority[ComputePriority{static_cast<std::uint8_t>(level)}] = n;
    }
  }
  {
    std::lock_guard lock(state_->store.mutex);
    const auto& results = state_->store.results;
    if (!results.empty()) {
      // A 128-bit sum cannot overflow from 64-bit counts. The division drops the fraction: 10 ns
      // and 15 ns average to 12 ns.
      unsigned __int128 total = 0;
      for (const auto& [id, result] : results) total += static_cast<std::uint64_t>(result.compute_time.count());
      stats.average_compute_time = std::chrono::nanoseconds(static_cast<std::int64_t>(total / results.size()));
    }
  }
  {
    std::lock_guard lock(state_->store.mutex);
    stats.stored_results = state_->store.results.size();
  }
  return stats;
}

void BackgroundCompute::predict_and_precompute(const Expression& e) {
  for (auto& [expression, probability] : predictions(e))
    submit_task(std::move(expression), priority_of(probability), probability);
}

// All go in at level 1, so they run after higher requests and are the first to be purged when the
// queue fills.
void BackgroundCompute::precompute_common_expressions() {
  const Expression x = x_symbol();
  const Expression y = Expression::symbol("y");
  const Expression zero = Expression::integer(0);
  const Expression one = Expression::integer(1);
  const Expression two = Expression::integer(2);
  const std::pair<Expression, double> common[] = {
      {Expression::add(x, zero), 0.8},
      {Expression::mul(x, one), 0.8},
      {Expression::mul(x, zero), 0.7},
      {Expression::add(Expression::pow(call("sin", {x}), two), Expression::pow(call("cos", {x}), two)), 0.6},
      {Expression::pow(Expression::add(x, one), two), 0.5},
      {Expression::pow(Expression::add(x, y), two), 0.5},
      {call("derivative", {Expression::pow(x, two), x}), 0.4},
      {call("derivative", {call("sin", {x}), x}), 0.4},
  };
  for (const auto& [expression, estimate] : common) submit_task(expression, ComputePriority{1}, estimate);
}

// A task the worker has already taken is not recalled, so its result can still appear after this
// returns. Ids go on counting.
void BackgroundCompute::clear() {
  {
    std::lock_guard lock(state_->queue.mutex);
    for (auto& fifo : state_->queue.by_priority) fifo.clear();
    state_->queue.size = 0;
  }
  std::lock_guard lock(state_->store.mutex);
  state_->store.results.clear();
  state_->store.completion_order.clear();
  state_->store.by_input.clear();
}

// The second flag is set under the queue mutex so that a worker about to wait cannot miss it.
// Queued tasks stay queued, and a repeated call changes nothing.
void BackgroundCompute::stop_worker() {
  {
    std::lock_guard lock(state_->running_mutex);
    state_->running = false;
  }
  {
    std::lock_guard lock(state_->queue.mutex);
    state_->queue.stop_requested = true;
  }
  state_->queue.wake.notify_all();
}

// Lists tasks in the order the worker would take them; the one it is working on is no longer
// included.
std::vector<std::pair<std::uint64_t, ComputePriority>> BackgroundCompute::queued_tasks() const {
  std::vector<std::pair<std::uint64_t, ComputePriority>> out;
  std::lock_guard lock(state_->queue.mutex);
  for (std::size_t level = state_->queue.by_priority.size(); level-- > 0;)
    for (const ComputeTask& task : state_->queue.by_priority[level]) out.emplace_back(task.task_id, task.priority);
  return out;
}

// Built once, on first use, and never deleted, so the reference stays valid while other statics
// are destroyed at exit.
BackgroundCompute& global_background_compute() {
  static BackgroundCompute* const instance = [] {
    auto* service = new BackgroundCompute();
    service->precompute_common_expressions();
    return service;
  }();
  return *instance;
}

}  // namespace quorvane
