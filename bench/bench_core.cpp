// Core expression costs: building, copying, comparing and printing trees.
#include <benchmark/benchmark.h>

#include <random>

#include "core/expression.hpp"

using namespace quorvane;

namespace {

// A balanced-ish raw tree of about n nodes mixing every common variant.
Expression random_tree(std::mt19937& rng, int nodes) {
  // Zero counts as a leaf too, so a tree can exceed the requested size: nodes = 2 gives left = 0
  // and right = 1, and both calls return a leaf, making 3 nodes.
  if (nodes <= 1) {
    switch (rng() % 3) {
      case 0: return Expression::integer(static_cast<std::int64_t>(rng() % 100));
      case 1: return Expression::symbol(std::string(1, static_cast<char>('a' + rng() % 5)));
      // The half keeps these leaves off whole numbers: they run from 0.5 to 6.5 in steps of 1.
      default: return Expression::floating(0.5 + rng() % 7);
    }
  }
  // The parent takes one node and the halves differ by at most one, so depth grows with log n:
  // 10000 splits into 4999 and 5000.
  const int left = (nodes - 1) / 2;
  const int right = nodes - 1 - left;
  // Two declarators are evaluated in order, so the left subtree draws its random numbers first.
  // Written as arguments of raw_pow, the calls would have unspecified order, and one seed could
  // give different trees under different compilers.
  Expression a = random_tree(rng, left), b = random_tree(rng, right);
  switch (rng() % 4) {
    case 0: return Expression::raw_add({std::move(a), std::move(b)});
    case 1: return Expression::raw_mul({std::move(a), std::move(b)});
    case 2: return Expression::raw_pow(std::move(a), std::move(b));
    default: return Expression::function("f", {std::move(a), std::move(b)});
  }
}

// The generator is created afresh from the seed, so equal arguments rebuild the same tree; the
// default seed serves the benchmarks that need a repeatable input.
Expression tree_of(int nodes, unsigned seed = 1) {
  std::mt19937 rng(seed);
  return random_tree(rng, nodes);
}

void BM_BuildTree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tree_of(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_BuildTree)->Arg(10000);

void BM_CopyTree(benchmark::State& state) {
  const Expression tree = tree_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Expression copy = tree;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyTree)->Arg(10000);

void BM_EqualTreesSeparatelyBuilt(benchmark::State& state) {
  // Both calls use the default seed, which yields equal contents from two independent builds.
  const Expression a = tree_of(static_cast<int>(state.range(0)));
  const Expression b = tree_of(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(a == b);
}
BENCHMARK(BM_EqualTreesSeparatelyBuilt)->Arg(10000);

void BM_UnequalTrees(benchmark::State& state) {
  const Expression a = tree_of(static_cast<int>(state.range(0)), 1);
  const Expression b = tree_of(static_cast<int>(state.range(0)), 2);
  for (auto _ : state) benchmark::DoNotOptimize(a == b);
}
BENCHMARK(BM_UnequalTrees)->Arg(10000);

void BM_DebugText(benchmark::State& state) {
  const Expression tree = tree_of(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tree.fmt_debug());
}
BENCHMARK(BM_DebugText)->Arg(10000);

void BM_ReleaseDeepChain(benchmark::State& state) {
  for (auto _ : state) {
    Expression e = Expression::symbol("x");
    // Each pass wraps the chain as the base, so three passes give ((x^2)^2)^2. Because e is
    // declared inside the timed loop, its release is measured together with the building.
    for (int i = 0; i < state.range(0); ++i) e = Expression::raw_pow(std::move(e), Expression::integer(2));
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_ReleaseDeepChain)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
