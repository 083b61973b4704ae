// The background service: simplifying 10,000 raw expressions on the worker
// against doing it on the calling thread, the latency of one task on an
// idle worker, and lookups by expression.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "performance/background_compute.hpp"

namespace {

using quorvane::BackgroundCompute;
using quorvane::Expression;

// Raw, not yet canonical sums of products: each needs real simplification.
std::vector<Expression> raw_expressions(int count) {
  std::vector<Expression> out;
  out.reserve(static_cast<std::size_t>(count));
  const Expression x = Expression::symbol("x"), y = Expression::symbol("y");
  for (int i = 0; i < count; ++i) {
    // The coefficient runs through 1 to 7 and repeats, so i = 0 and i = 7 both give 1 and a long
    // list holds seven distinct trees.
    const Expression n = Expression::integer(i % 7 + 1);
    // The first and last products are the same term in another order, so simplifying has like
    // terms to combine: for n = 3, 3xy + x^3 + 3 + 3yx becomes x^3 + 6xy + 3.
    out.push_back(Expression::raw_add({Expression::raw_mul({n, x, y}), Expression::raw_pow(x, n), n,
                                       Expression::raw_mul({y, n, x})}));
  }
  return out;
}

// Polls with a sleep of at least 20 microseconds between looks, which is part of any latency
// measured through it. It does not return if the id never gets a result.
void wait_for(const BackgroundCompute& service, std::uint64_t id) {
  while (!service.get_result(id)) std::this_thread::sleep_for(std::chrono::microseconds(20));
}

void BM_SimplifyOnCallingThread(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const auto trees = raw_expressions(10000);
    state.ResumeTiming();
    for (const Expression& e : trees) benchmark::DoNotOptimize(e.simplify());
  }
}
BENCHMARK(BM_SimplifyOnCallingThread)->Unit(benchmark::kMillisecond);

void BM_SimplifyOnWorker(benchmark::State& state) {
  BackgroundCompute service;
  for (auto _ : state) {
    state.PauseTiming();
    service.clear();
    const auto trees = raw_expressions(10000);
    state.ResumeTiming();
    std::uint64_t last = 0;
    for (const Expression& e : trees) last = service.submit_task(e, {3}, 0.0);
    // Waiting for the last id alone covers the whole batch only as long as tasks finish in
    // submission order.
    wait_for(service, last);
  }
}
// Real time is needed because the calling thread mostly sleeps while the worker computes, and its
// own CPU time would miss that work.
BENCHMARK(BM_SimplifyOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneTaskOnIdleWorker(benchmark::State& state) {
  BackgroundCompute service;
  const Expression e = Expression::add(Expression::symbol("x"), Expression::integer(1));
  for (auto _ : state) wait_for(service, service.submit_task(e, {2}, 0.0));
}
BENCHMARK(BM_OneTaskOnIdleWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LookupByExpression(benchmark::State& state) {
  BackgroundCompute service;
  const auto trees = raw_expressions(1000);
  std::uint64_t last = 0;
  for (const Expression& e : trees) last = service.submit_task(e, {3}, 0.0);
  // Keeps the wait for the last task out of the timed loop below, which does lookups only.
  wait_for(service, last);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(service.get_result_by_expression(trees[i++ % trees.size()]));
}
BENCHMARK(BM_LookupByExpression);

}  // namespace

BENCHMARK_MAIN();
