// The workloads of bench/js/algebra_speed.js in C++, each timed as its
// JavaScript row times it, so that the cost of the bindings reads off as
// the difference: expansions of (x+y+z+1)^N (beyond the tenth power, the
// expansion of the product of the expanded tenth and (N − 10)th powers,
// all three expansions timed), the canonical sum of 10^5 shuffled i·x^i
// (the same shuffle), (x+1)^10 multiplied into a product 19 times and the
// result differentiated, the derivative of the 600-term sum, the Taylor
// series of tan(x) at 0 to order 20, and a quadratic with a 2 × 2 or
// 3 × 3 system solved as inverse(A)·b.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/series/series.hpp"
#include "long_sum.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "parser/parser.hpp"
#include "simplify/expand/expand.hpp"
#include "peers/fixed_shuffle.hpp"
#include "solving/solvers/quadratic.hpp"

using namespace quorvane;

namespace {

const Symbol x_var("x");

Expression parsed(const std::string& text) { return Parser{}.parse(text).value(); }

Expression expanded_power(const Expression& base, std::int64_t n) {
  return expand(Expression::pow(base, Expression::integer(n)));
}

void BM_ExpandRow(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  const Expression s = Expression::add(
      {Expression::symbol(x_var), Expression::symbol(Symbol("y")), Expression::symbol(Symbol("z")), Expression::integer(1)});
  for (auto _ : state) {
    if (n <= 10) benchmark::DoNotOptimize(expanded_power(s, n));
    else benchmark::DoNotOptimize(expand(Expression::mul({expanded_power(s, 10), expanded_power(s, n - 10)})));
  }
}
BENCHMARK(BM_ExpandRow)->Arg(5)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_ShuffledSumRow(benchmark::State& state) {
  const auto n = static_cast<std::int64_t>(state.range(0));
  const Expression x = Expression::symbol(x_var);
  std::vector<Expression> monomials;
  for (std::int64_t i = 1; i <= n; ++i) monomials.push_back(Expression::mul({Expression::integer(i), Expression::pow(x, Expression::integer(i))}));
  const std::vector<Expression> terms = shuffled(monomials, static_cast<std::uint64_t>(n));
  for (auto _ : state) benchmark::DoNotOptimize(Expression::add(terms));
}
BENCHMARK(BM_ShuffledSumRow)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PowerTwoHundredRow(benchmark::State& state) {
  const Expression factor = expand(parsed("(x + 1)^10"));
  for (auto _ : state) {
    Expression p = factor;
    for (int i = 1; i < 20; ++i) p = expand(Expression::mul({p, factor}));
    benchmark::DoNotOptimize(derivative(p, x_var));
  }
}
BENCHMARK(BM_PowerTwoHundredRow)->Unit(benchmark::kMillisecond);

void BM_LongSumDerivativeRow(benchmark::State& state) {
  const Expression sum = parsed(long_sum_text());
  for (auto _ : state) benchmark::DoNotOptimize(derivative(sum, x_var));
}
BENCHMARK(BM_LongSumDerivativeRow)->Unit(benchmark::kMillisecond);

void BM_TanSeriesRow(benchmark::State& state) {
  const Expression tan = parsed("tan(x)");
  for (auto _ : state) benchmark::DoNotOptimize(taylor_series(tan, x_var, Expression::integer(0), 20));
}
BENCHMARK(BM_TanSeriesRow)->Unit(benchmark::kMicrosecond);

// Argument 2 or 3: the size of the system.
void BM_SolveRow(benchmark::State& state) {
  const Expression equation = parsed("2x^2 - 3x - 5");
  const bool pair = state.range(0) == 2;
  const NumericMatrix a = pair ? NumericMatrix::from_flat(2, 2, {1, 2, 3, -1}).value()
                               : NumericMatrix::from_flat(3, 3, {1, 2, 3, 2, -1, 1, 3, 1, -2}).value();
  const NumericMatrix b = pair ? NumericMatrix::from_flat(2, 1, {5, 1}).value() : NumericMatrix::from_flat(3, 1, {14, 3, -1}).value();
  QuadraticSolver solver;
  for (auto _ : state) {
    benchmark::DoNotOptimize(solver.solve(equation, x_var));
    benchmark::DoNotOptimize(a.inverse().value().multiply(b));
  }
}
BENCHMARK(BM_SolveRow)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
