/*
 * Exercises the background service in two modes. With the worker running, results arrive at an
 * unknown moment, so the tests poll through eventually; with the worker stopped first, tasks stay
 * queued and their order, counts and purging can be read exactly. Ids start at 1 in a new service
 * and rise with each submission, which is why results are looked up by fixed numbers. The last two
 * tests compare the thread count of the process before and after, since the services draw on a
 * shared pool.
 */
#include "performance/background_compute.hpp"

#include <gtest/gtest.h>

#include <dirent.h>

#include <vector>

#include "shared/eventually.hpp"

namespace quorvane {
namespace {

Expression x() { return Expression::symbol("x"); }

using test_support::eventually;

// Ids in the order the service lists its queue. The answer is stable only while the worker is
// stopped, because a running one may take tasks between two calls.
std::vector<std::uint64_t> ids_of(const BackgroundCompute& service) {
  std::vector<std::uint64_t> ids;
  for (const auto& [id, priority] : service.queued_tasks()) ids.push_back(id);
  return ids;
}

std::vector<int> priorities_of(const BackgroundCompute& service) {
  std::vector<int> levels;
  for (const auto& [id, priority] : service.queued_tasks()) levels.push_back(priority.level);
  return levels;
}

TEST(BackgroundCompute, CommonExpressionsTakeTheFirstIdsAndAreSimplified) {
  BackgroundCompute service;
  service.precompute_common_expressions();
  // The common expressions hold ids 1 to 8, so this task gets 9, and the wait below for nine
  // stored results includes it.
  EXPECT_EQ(service.submit_task(x(), {1}, 0.5), 9u);
  ASSERT_TRUE(eventually([&] { return service.get_statistics().stored_results == 9; }));
  for (std::uint64_t id = 1; id <= 9; ++id) EXPECT_TRUE(service.get_result(id).has_value()) << id;
  EXPECT_FALSE(service.get_result(0).has_value());
  EXPECT_FALSE(service.get_result(~std::uint64_t{0}).has_value());
  EXPECT_EQ(service.get_result(1)->simplified_result, x());  // x + 0

  // Numbering belongs to the service and not to the process: a second one starts again at 1.
  BackgroundCompute second;
  EXPECT_EQ(second.submit_task(x(), {1}, 0.5), 1u);
}

TEST(BackgroundCompute, AStoppedWorkerLeavesTasksQueuedInPriorityOrder) {
  BackgroundCompute service;
  service.stop_worker();
  // A repeated stop must do no harm. The flag is then polled, so the test does not rely on the
  // worker having ended by the time stop_worker returns.
  service.stop_worker();
  ASSERT_TRUE(eventually([&] { return !service.get_statistics().worker_running; }));
  // Ids 1, 2, 3, 4 get levels 1, 3, 2, 3. Higher levels come first and equal levels keep their
  // submission order, which gives ids 2, 4, 3, 1.
  for (std::uint8_t level : {1, 3, 2, 3}) service.submit_task(x(), {level}, 0.0);
  EXPECT_EQ(priorities_of(service), (std::vector<int>{3, 3, 2, 1}));
  EXPECT_EQ(ids_of(service), (std::vector<std::uint64_t>{2, 4, 3, 1}));
  const auto stats = service.get_statistics();
  EXPECT_EQ(stats.queue_length, 4u);
  EXPECT_EQ(stats.queued_by_priority.at({3}), 2u);

  service.clear();
  EXPECT_EQ(service.get_statistics().queue_length, 0u);
  // clear empties the queue but leaves the id counter alone: four ids were given out, so the next
  // is 5.
  EXPECT_EQ(service.submit_task(x(), {1}, 0.0), 5u);
}

TEST(BackgroundCompute, AFullQueuePurgesLowPriorities) {
  BackgroundCompute mixed;
  mixed.stop_worker();
  // Alternates levels 1 and 2, 250 tasks of each. The submission after the loop finds 500 queued,
  // drops the 250 of level 1 and adds itself: 250 + 1 = 251.
  for (int i = 0; i < 500; ++i) mixed.submit_task(x(), {static_cast<std::uint8_t>(1 + i % 2)}, 0.0);
  mixed.submit_task(x(), {2}, 0.0);
  EXPECT_EQ(mixed.get_statistics().queue_length, 251u);
  EXPECT_FALSE(mixed.get_statistics().queued_by_priority.contains({1}));

  BackgroundCompute urgent;
  urgent.stop_worker();
  // With nothing but level 3 queued there is nothing to purge, so the queue grows past 500. The
  // added task has level 1 and still stays, so the purge must not reach the newcomer.
  for (int i = 0; i < 500; ++i) urgent.submit_task(x(), {3}, 0.0);
  urgent.submit_task(x(), {1}, 0.0);
  EXPECT_EQ(urgent.get_statistics().queue_length, 501u);
}

TEST(BackgroundCompute, TheStoreKeepsTheNewestThousandResults) {
  BackgroundCompute service;
  // Equal priorities keep submission order, so the arrival of result 1001 is taken as the sign
  // that the earlier ones are done. One result over the bound pushes out the oldest, id 1.
  for (int i = 0; i < 1001; ++i) service.submit_task(Expression::integer(i), {3}, 0.0);
  ASSERT_TRUE(eventually([&] { return service.get_result(1001).has_value(); }));
  EXPECT_EQ(service.get_statistics().stored_results, 1000u);
  EXPECT_FALSE(service.get_result(1).has_value());
  EXPECT_TRUE(service.get_result(2).has_value());
}

TEST(BackgroundCompute, LookupByExpressionIsStructural) {
  BackgroundCompute service;
  const Expression sum = Expression::add(x(), Expression::integer(1));
  service.submit_task(sum, {2}, 0.0);
  ASSERT_TRUE(eventually([&] { return service.get_result(1).has_value(); }));
  // The same sum with its terms the other way round must find the entry, while a sum of the same
  // shape with other leaves must not.
  EXPECT_TRUE(service.get_result_by_expression(Expression::add(Expression::integer(1), x())).has_value());
  EXPECT_FALSE(service.get_result_by_expression(Expression::add(Expression::symbol("y"), Expression::integer(2))));
  EXPECT_FALSE(service.get_result_by_expression(x()).has_value());
}

TEST(BackgroundCompute, PredictionsQueueWithTheirPriorities) {
  BackgroundCompute service;
  service.stop_worker();
  service.predict_and_precompute(Expression::mul(x(), Expression::symbol("y")));
  // Clearing between the calls lets each expression's predictions be read alone; the list is in
  // queue order, not in the order of submission.
  EXPECT_EQ(priorities_of(service), (std::vector<int>{3, 1}));
  service.clear();
  service.predict_and_precompute(Expression::function("sin", {x()}));
  EXPECT_EQ(priorities_of(service), (std::vector<int>{2, 2}));
  service.clear();
  service.predict_and_precompute(Expression::add({x(), Expression::symbol("y"), Expression::symbol("z")}));
  EXPECT_EQ(priorities_of(service), (std::vector<int>{3, 2, 1}));
}

TEST(BackgroundCompute, ANewServiceReportsNothingYet) {
  BackgroundCompute service;
  const auto stats = service.get_statistics();
  EXPECT_TRUE(stats.worker_running);
  EXPECT_EQ(stats.queue_length, 0u);
  EXPECT_EQ(stats.stored_results, 0u);
  // With no result yet the average must be zero rather than a division by zero.
  EXPECT_EQ(stats.average_compute_time.count(), 0);
  EXPECT_TRUE(stats.queued_by_priority.empty());
}

// Linux lists one directory per thread under /proc/self/task; the entries starting with a dot are
// skipped. Gives 0 if the folder cannot be opened.
std::size_t thread_count() {
  std::size_t n = 0;
  if (DIR* dir = opendir("/proc/self/task")) {
    while (dirent* entry = readdir(dir))
      if (entry->d_name[0] != '.') ++n;
    closedir(dir);
  }
  return n;
}

TEST(BackgroundCompute, DestroyedServicesEndTheirWorkers) {
  const std::size_t before = thread_count();
  for (int i = 0; i < 200; ++i) BackgroundCompute service;
  // Each service dies at the end of its loop pass, but a thread may take a moment to end, hence
  // the polling instead of a single count.
  EXPECT_TRUE(eventually([&] { return thread_count() <= before; }));
}

// Many busy services share the bounded pool: every task is done and no
// more threads are started.
TEST(BackgroundCompute, ManyServicesShareTheBoundedWorkers) {
  // Pool threads left over from earlier tests are taken off, leaving the threads outside the pool.
  // With 5 threads of which 4 are workers, the base is 1 and the limit is 1 plus the maximum.
  const std::size_t before = thread_count() - BackgroundCompute::worker_threads();
  std::vector<BackgroundCompute> services(300);
  for (auto& service : services) {
    service.submit_task(Expression::add(x(), Expression::integer(1)), ComputePriority{1}, 0.0);
    service.submit_task(Expression::pow(Expression::add(x(), x()), Expression::integer(2)), ComputePriority{3}, 0.0);
  }
  EXPECT_LE(thread_count(), before + BackgroundCompute::kMaxWorkerThreads);
  for (const auto& service : services) {
    ASSERT_TRUE(eventually([&] { return service.get_result(1) && service.get_result(2); }));
  }
  EXPECT_LE(BackgroundCompute::worker_threads(), BackgroundCompute::kMaxWorkerThreads);
  // Counted again after the work is done, because threads could also have been started while the
  // queues were being emptied.
  EXPECT_LE(thread_count(), before + BackgroundCompute::kMaxWorkerThreads);
}

}  // namespace
}  // namespace quorvane
