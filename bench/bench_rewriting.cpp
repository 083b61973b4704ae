// Rewriting costs: expansion of powers and products of sums, factoring a
// common factor out of a long sum, collecting like terms of a long sum.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/expression.hpp"
#include "simplify/collect/collect.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/factor/factor.hpp"

using namespace quorvane;

namespace {

Expression sym(const std::string& name) { return Expression::symbol(name); }
Expression num(std::int64_t v) { return Expression::integer(v); }

void BM_ExpandPowerOfFourTermSum(benchmark::State& state) {
  const Expression e = Expression::raw_pow(Expression::add({sym("x"), sym("y"), sym("z"), num(1)}), num(10));
  for (auto _ : state) benchmark::DoNotOptimize(expand(e));
}
BENCHMARK(BM_ExpandPowerOfFourTermSum)->Unit(benchmark::kMillisecond);

void BM_ExpandProductOfPowers(benchmark::State& state) {
  const Expression e = Expression::raw_mul({Expression::raw_pow(Expression::add({sym("x"), num(1)}), num(10)),
                                            Expression::raw_pow(Expression::add({sym("y"), num(1)}), num(10))});
  for (auto _ : state) benchmark::DoNotOptimize(expand(e));
}
BENCHMARK(BM_ExpandProductOfPowers)->Unit(benchmark::kMillisecond);

// Σ 6k·x·y·v_k for k = 1..n: the common factor 6·x·y.
void BM_FactorCommonFactor(benchmark::State& state) {
  std::vector<Expression> terms;
  for (std::int64_t k = 1; k <= state.range(0); ++k)
    terms.push_back(Expression::mul({num(6 * k), sym("x"), sym("y"), sym("v" + std::to_string(k))}));
  const Expression e = Expression::add(std::move(terms));
  for (auto _ : state) benchmark::DoNotOptimize(factor(e));
}
BENCHMARK(BM_FactorCommonFactor)->Arg(100)->Unit(benchmark::kMicrosecond);

// n raw terms k·m over 50 distinct monomials m, to be collected.
void BM_CollectTerms(benchmark::State& state) {
  std::vector<Expression> monomials;
  for (int i = 0; i < 50; ++i)
    monomials.push_back(Expression::mul({Expression::pow(sym("x"), num(i % 7 + 1)), sym("y" + std::to_string(i / 7))}));
  std::vector<Expression> terms;
  for (std::int64_t k = 0; k < state.range(0); ++k)
    terms.push_back(Expression::raw_mul({num(k % 13 - 6), monomials[static_cast<std::size_t>(k % 50)]}));
  const Expression e = Expression::raw_add(std::move(terms));
  for (auto _ : state) benchmark::DoNotOptimize(collect_terms(e));
}
BENCHMARK(BM_CollectTerms)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
