/*
 * Simplifies expressions in the background and keeps a bounded set of results to be fetched by
 * task id or by input expression. A submitted task gets an id, waits in a queue by priority and is
 * taken by a worker of a pool that all services share; the worker simplifies it and files the
 * timed result. The queue, the store, the id counter and the running flag each have their own
 * mutex, and no function here holds two of them at once, so there is no lock order to keep.
 */
#include "performance/background_compute.hpp"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "performance/shared_workers.hpp"

namespace quorvane::inline performance {

namespace detail {

// The queue keeps one FIFO per priority level in use, highest level first,
// so submitting, taking the next task and purging low priorities never
// shift other tasks, and an idle service holds no storage.
struct TaskQueue {
  std::mutex mutex;
  // Holds no empty FIFO: whoever takes the last task of a level erases the level, so begin() is
  // the highest level with work.
  std::map<std::uint8_t, std::deque<ComputeTask>, std::greater<>> by_priority;
  // The total length of all FIFOs, kept by hand; every change to by_priority must adjust it under
  // the same lock.
  std::uint64_t size = 0;
  bool stop_requested = false;
};

// Results by id, their ids in completion order (the eviction order) and,
// per input expression, the ids of its results in completion order.
struct ResultStore {
  std::mutex mutex;
  std::unordered_map<std::uint64_t, ComputeResult> results;
  std::deque<std::uint64_t> completion_order;
  // Each id listed here also has an entry in results; look-ups by expression rely on it, so both
  // change under one lock.
  std::unordered_map<Expression, std::deque<std::uint64_t>, ExpressionHash> by_input;
};

// A service's state, served by the shared workers one task at a time.
struct BackgroundState : SharedWork {
  TaskQueue queue;
  ResultStore store;
  std::mutex counter_mutex;
  std::uint64_t next_id = 1;
  std::mutex running_mutex;
  bool running = false;

  // Takes the front task, unless the service is stopped, simplifies it and
  // stores the timed result.
  void run_step() override;
  bool has_more() override;
};

}  // namespace detail

namespace {

using detail::BackgroundState;

std::optional<ComputeTask> take_front(detail::TaskQueue& queue) {
  if (queue.size == 0) return std::nullopt;
  auto highest = queue.by_priority.begin();
  ComputeTask task = std::move(highest->second.front());
  highest->second.pop_front();
  if (highest->second.empty()) queue.by_priority.erase(highest);
  --queue.size;
  return task;
}

void remove_level(detail::TaskQueue& queue, std::uint8_t level) {
  auto found = queue.by_priority.find(level);
  if (found == queue.by_priority.end()) return;
  queue.size -= found->second.size();
  queue.by_priority.erase(found);
}

void store_result(detail::ResultStore& store, ComputeResult result) {
  // Makes room before inserting, oldest completion first, so the store does not pass kMaxResults.
  while (store.results.size() >= BackgroundCompute::kMaxResults && !store.completion_order.empty()) {
    const std::uint64_t oldest = store.completion_order.front();
    store.completion_order.pop_front();
    auto found = store.results.find(oldest);
    if (found == store.results.end()) continue;
    // The input expression is read from the stored result, so this index must be cleaned before
    // the result itself is erased.
    auto ids = store.by_input.find(found->second.input_expression);
    if (ids != store.by_input.end()) {
      std::erase(ids->second, oldest);
      if (ids->second.empty()) store.by_input.erase(ids);
    }
    store.results.erase(found);
  }
  const std::uint64_t id = result.task_id;
  store.completion_order.push_back(id);
  // Copies the input expression as the key while result still owns it; the move on the next line
  // must come last.
  store.by_input[result.input_expression].push_back(id);
  store.results.insert_or_assign(id, std::move(result));
}

bool is_running(BackgroundState& state) {
  std::lock_guard lock(state.running_mutex);
  return state.running;
}

// The workers of every service.
SharedWorkers& workers() {
  // Never deleted, so the pool remains usable while other static objects are destroyed at exit.
  static SharedWorkers* const pool = new SharedWorkers(BackgroundCompute::kMaxWorkerThreads);
  return *pool;
}

Expression x_symbol() { return Expression::symbol("x"); }
Expression call(std::string_view name, std::vector<Expression> args) {
  return Expression::function(name, std::move(args));
}
Expression derivative_call(const Expression& e) { return call("derivative", {e, x_symbol()}); }

// The bounds are strict: 0.9 gives level 3, 0.7 gives level 2, and 0.4 gives level 1.
ComputePriority priority_of(double probability) {
  if (probability > 0.7) return {3};
  if (probability > 0.4) return {2};
  return {1};
}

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

void detail::BackgroundState::run_step() {
  if (!is_running(*this)) return;
  std::optional<ComputeTask> task;
  {
    // The stop flag is checked under the lock that also guards the taking, so a stop cannot slip
    // in between the two.
    std::lock_guard lock(queue.mutex);
    // Once stop_worker has returned no further task is taken.
    if (queue.stop_requested) return;
    task = take_front(queue);
  }
  if (!task) return;
  const auto start = ComputeClock::now();
  // Runs with no lock held, so submissions and look-ups go on during a long simplification. A stop
  // meanwhile does not interrupt it: the result is still stored.
  Expression simplified = task->expression.simplify();
  const auto end = ComputeClock::now();
  // The input is moved out only now, after simplify has used it. The time is held at zero or above
  // because get_statistics adds it up as an unsigned number.
  ComputeResult result{task->task_id, std::move(task->expression), std::move(simplified),
                       end > start ? std::chrono::duration_cast<std::chrono::nanoseconds>(end - start)
                                   : std::chrono::nanoseconds{0},
                       ComputeClock::now()};
  std::lock_guard lock(store.mutex);
  store_result(store, std::move(result));
}

bool detail::BackgroundState::has_more() {
  std::lock_guard lock(queue.mutex);
  return queue.size > 0 && !queue.stop_requested;
}

BackgroundCompute::BackgroundCompute() : state_(std::make_shared<BackgroundState>()) {
  std::lock_guard lock(state_->running_mutex);
  state_->running = true;
}

// Only raises the stop flags and does not wait for a task in progress.
BackgroundCompute::~BackgroundCompute() {
  if (state_) stop_worker();
}

std::uint64_t BackgroundCompute::submit_task(Expression expression, ComputePriority priority, double estimate) {
  std::uint64_t id;
  {
    std::lock_guard lock(state_->counter_mutex);
    id = state_->next_id++;
  }
  ComputeTask task{id, std::move(expression), priority, estimate, ComputeClock::now()};
  {
    std::lock_guard lock(state_->queue.mutex);
    auto& queue = state_->queue;
    // A full queue first drops all of level 1, then, if still full, every level but 3. The new
    // task is queued in any case, even at level 1, and level 3 is never dropped, so it alone can
    // take the queue past the limit. Dropped tasks get no result, though their ids were handed
    // out.
    if (queue.size >= kMaxQueueSize) remove_level(queue, 1);
    if (queue.size >= kMaxQueueSize) {
      std::erase_if(queue.by_priority, [](const auto& level) { return level.first != 3; });
      // Only level 3 can be left here, so the first FIFO holds the whole remaining count.
      queue.size = queue.by_priority.empty() ? 0 : queue.by_priority.begin()->second.size();
    }
    queue.by_priority[priority.level].push_back(std::move(task));
    ++queue.size;
  }
  // Once the service is stopped, a task is still queued and gets an id, but no worker is called
  // for it.
  if (is_running(*state_)) workers().schedule(state_);
  return id;
}

// Returns a copy, since the entry may be evicted as soon as the lock is released. An empty answer
// does not tell a waiting task from one that was dropped, evicted, cleared or never submitted.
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
  // The front id is the oldest result still kept for this input; at() finds it because eviction
  // removes an id from both maps.
  return state_->store.results.at(ids->second.front());
}

// Takes the locks one after another, so the figures may stem from different moments: queue_length
// can differ from the sum of queued_by_priority while tasks come and go.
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
    for (const auto& [level, fifo] : state_->queue.by_priority) stats.queued_by_priority[ComputePriority{level}] = fifo.size();
  }
  {
    std::lock_guard lock(state_->store.mutex);
    const auto& results = state_->store.results;
    if (!results.empty()) {
      // 128 bits keep the sum of many 64-bit times from overflowing. The division truncates: 3 ns
      // and 4 ns average to 3 ns.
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
  // All go in at level 1 whatever their estimate, so they yield to other work and are the first
  // dropped from a full queue.
  for (const auto& [expression, estimate] : common) submit_task(expression, ComputePriority{1}, estimate);
}

// The id counter runs on, so an id from before the clearing never comes to name a later task.
void BackgroundCompute::clear() {
  {
    std::lock_guard lock(state_->queue.mutex);
    state_->queue.by_priority.clear();
    state_->queue.size = 0;
  }
  std::lock_guard lock(state_->store.mutex);
  state_->store.results.clear();
  state_->store.completion_order.clear();
  state_->store.by_input.clear();
}

// The first flag keeps new submissions from calling a worker; the second, set under the queue's
// lock, ensures that no task is taken after this returns. Waiting tasks stay in the queue.
void BackgroundCompute::stop_worker() {
  {
    std::lock_guard lock(state_->running_mutex);
    state_->running = false;
  }
  std::lock_guard lock(state_->queue.mutex);
  state_->queue.stop_requested = true;
}

// Lists the tasks in the order they would be taken: highest level first, then oldest first within
// a level.
std::vector<std::pair<std::uint64_t, ComputePriority>> BackgroundCompute::queued_tasks() const {
  std::vector<std::pair<std::uint64_t, ComputePriority>> out;
  std::lock_guard lock(state_->queue.mutex);
  for (const auto& [level, fifo] : state_->queue.by_priority)
    for (const ComputeTask& task : fifo) out.emplace_back(task.task_id, task.priority);
  return out;
}

std::size_t BackgroundCompute::worker_threads() { return workers().threads(); }

BackgroundCompute& global_background_compute() {
  // The common expressions are submitted inside the initializer, so this happens once, before any
  // caller gets the service. The instance is never deleted, so its destructor does not run at
  // exit.
  static BackgroundCompute* const instance = [] {
    auto* service = new BackgroundCompute();
    service->precompute_common_expressions();
    return service;
  }();
  return *instance;
}

}  // namespace quorvane::performance
