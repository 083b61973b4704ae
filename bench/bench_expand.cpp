// Expansion of powers and products of sums: the polynomial path against
// the term-by-term path it reproduces, on the workloads the peers are
// measured on, and (x+y+z+1)^n for growing n to show the growth (past the
// exponent bound of 10 as products of expanded powers).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "parser/parser.hpp"
#include "simplify/expand/expand.hpp"

using namespace quorvane;

namespace {

Expression parsed(const std::string& text) { return Parser{}.parse(text).value(); }

Expression binomial_product() {
  std::string text;
  for (int k = 1; k <= 10; ++k) text += (k > 1 ? "*" : "") + ("(x + " + std::to_string(k) + ")*(x - " + std::to_string(k) + ")");
  return parsed(text);
}

template <Expression (*Expand)(const Expression&)>
void run(benchmark::State& state, const Expression& e) {
  for (auto _ : state) benchmark::DoNotOptimize(Expand(e));
}

void BM_ExpandPowerOfFourTerms(benchmark::State& state) {
  const Expression e = parsed("(x + y + z + 1)^" + std::to_string(state.range(0)));
  run<expand>(state, e);
  state.SetComplexityN(state.range(0));
}

void BM_ExpandPowerOfFourTermsTermByTerm(benchmark::State& state) {
  const Expression e = parsed("(x + y + z + 1)^" + std::to_string(state.range(0)));
  run<expand_term_by_term>(state, e);
  state.SetComplexityN(state.range(0));
}

// (x+y+z+1)^15 as the product of the expanded 10th and 5th powers.
void BM_ExpandFifteenthInTwoSteps(benchmark::State& state) {
  const Expression e = Expression::raw_mul({expand(parsed("(x + y + z + 1)^10")), expand(parsed("(x + y + z + 1)^5"))});
  run<expand>(state, e);
}

// (x+y+z+1)^20 as the product of two expanded 10th powers.
void BM_ExpandTwentiethInTwoSteps(benchmark::State& state) {
  const Expression tenth = expand(parsed("(x + y + z + 1)^10"));
  run<expand>(state, Expression::raw_mul({tenth, tenth}));
}

// (x+1)^200 as the product of 20 factors (x+1)^10, multiplied out, then
// its derivative: coefficients far beyond 64 bits.
void BM_ExpandTwentyTenthPowersThenDerivative(benchmark::State& state) {
  const Expression factor = parsed("(x + 1)^10");
  const Expression product = Expression::raw_mul(std::vector<Expression>(20, factor));
  const Symbol x("x");
  for (auto _ : state) benchmark::DoNotOptimize(derivative(expand(product), x));
}

// The same power multiplied out one factor at a time, each product of the
// expanded polynomial and (x+1)^10 expanded afresh, then differentiated: the
// calls a program makes through the canonical product and `expand`.
void BM_MultiplyOutTwentyTenthPowersOneByOneThenDerivative(benchmark::State& state) {
  const Expression factor = expand(parsed("(x + 1)^10"));
  const Symbol x("x");
  for (auto _ : state) {
    Expression p = factor;
    for (int i = 1; i < 20; ++i) p = expand(Expression::mul({p, factor}));
    benchmark::DoNotOptimize(derivative(p, x));
  }
}

void BM_ExpandTwoTenthPowers(benchmark::State& state) { run<expand>(state, parsed("(x + 1)^10*(y + 1)^10")); }

void BM_ExpandTwentyBinomials(benchmark::State& state) { run<expand>(state, binomial_product()); }

void BM_ExpandTwentyBinomialsTermByTerm(benchmark::State& state) { run<expand_term_by_term>(state, binomial_product()); }

}  // namespace

BENCHMARK(BM_ExpandPowerOfFourTerms)->DenseRange(2, 10, 2)->Arg(5)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandPowerOfFourTermsTermByTerm)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandFifteenthInTwoSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandTwentiethInTwoSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandTwentyTenthPowersThenDerivative)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MultiplyOutTwentyTenthPowersOneByOneThenDerivative)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandTwoTenthPowers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandTwentyBinomials)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandTwentyBinomialsTermByTerm)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
