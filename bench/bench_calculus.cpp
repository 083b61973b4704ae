// Costs of the calculus core: the derivative of a deep chain of calls (two
// depths, so the growth can be read off: quadratic at most), of a product of
// 100 linear factors, of a sum of 600 products and quotients of powers and
// calls, derivatives of high order beside the same orders taken one plain
// derivative at a time, a Taylor series from successive derivatives, series
// at the order bound, a set of limits and a set of closed-form sums.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/derivatives/higher_order.hpp"
#include "calculus/limits/limits.hpp"
#include "calculus/series/series.hpp"
#include "calculus/summation/summation.hpp"
#include "long_sum.hpp"
#include "parser/parser.hpp"

using namespace quorvane;

namespace {

const Symbol x_var("x");
const Expression x = Expression::symbol(x_var);

Expression parse(const std::string& text) { return Parser{}.parse(text).value(); }

// sin(cos(sin(…(x)))) `depth` levels deep.
void BM_DerivativeOfChain(benchmark::State& state) {
  Expression e = x;
  for (std::int64_t k = 0; k < state.range(0); ++k) e = Expression::function(k % 2 ? "cos" : "sin", {e});
  for (auto _ : state) benchmark::DoNotOptimize(derivative(e, x_var));
}
BENCHMARK(BM_DerivativeOfChain)->Arg(50)->Arg(800)->Unit(benchmark::kMillisecond);

// (x + 1)(x + 2)…(x + 100)
void BM_DerivativeOfLinearProduct(benchmark::State& state) {
  std::vector<Expression> factors;
  for (int k = 1; k <= 100; ++k) factors.push_back(Expression::add(x, Expression::integer(k)));
  const Expression e = Expression::mul(factors);
  for (auto _ : state) benchmark::DoNotOptimize(derivative(e, x_var));
}
BENCHMARK(BM_DerivativeOfLinearProduct)->Unit(benchmark::kMillisecond);

// The 600-term sum of k·x^k·sin(k·x), cos(x)^k/(x + k) and exp(x/k)·√(x + k),
// k = 1..200.
void BM_DerivativeOfLongSum(benchmark::State& state) {
  const Expression e = parse(long_sum_text());
  for (auto _ : state) benchmark::DoNotOptimize(derivative(e, x_var));
}
BENCHMARK(BM_DerivativeOfLongSum)->Unit(benchmark::kMillisecond);

// The high-order cases: x^1000·exp(x) to order 500 (Leibniz's rule for the
// polynomial factor) and x^x to order 13 (each order's like terms
// collected).
struct HighOrderCase {
  const char* text;
  std::uint32_t order;
};
constexpr HighOrderCase kHighOrderCases[] = {{"x^1000*exp(x)", 500}, {"x^x", 13}};

void BM_NthDerivative(benchmark::State& state) {
  const HighOrderCase& c = kHighOrderCases[state.range(0)];
  const Expression e = parse(c.text);
  state.SetLabel(std::string(c.text) + " order " + std::to_string(c.order));
  for (auto _ : state) benchmark::DoNotOptimize(HigherOrderDerivatives::compute(e, x_var, c.order));
}
BENCHMARK(BM_NthDerivative)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The peer in the same run: the same orders as plain derivatives, each
// simplified and neither collected nor under one shared budget (each call
// has its own); a refused order ends the loop.
void BM_NthDerivativeOrderByOrder(benchmark::State& state) {
  const HighOrderCase& c = kHighOrderCases[state.range(0)];
  const Expression e = parse(c.text);
  state.SetLabel(std::string(c.text) + " order " + std::to_string(c.order));
  for (auto _ : state) {
    Expression current = e;
    for (std::uint32_t k = 0; k < c.order && !current.is(ExprKind::Calculus); ++k)
      current = derivative(current, x_var).simplify();
    benchmark::DoNotOptimize(current);
  }
}
BENCHMARK(BM_NthDerivativeOrderByOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TaylorExpSin(benchmark::State& state) {
  const Expression e = parse("exp(x)*sin(x)");
  for (auto _ : state) benchmark::DoNotOptimize(taylor_series(e, x_var, Expression::integer(0), 20));
}
BENCHMARK(BM_TaylorExpSin)->Unit(benchmark::kMillisecond);

// Series at the order bound: tan about 0 by exact series arithmetic, and
// about 1 by derivatives until their work bound.
void BM_TanSeriesAtOrderBound(benchmark::State& state) {
  const Expression e = parse("tan(x)");
  const Expression point = Expression::integer(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(power_series_coefficients(e, x_var, point, 1000));
}
BENCHMARK(BM_TanSeriesAtOrderBound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// sin(x)/x at 0, (x² − 1)/(x − 1) at 1; at infinity (2x + 1)/(x + 3),
// ln(x)/x, (1 + 1/x)^x.
void BM_LimitSet(benchmark::State& state) {
  const Expression sinc = parse("sin(x)/x"), hole = parse("(x^2 - 1)/(x - 1)");
  const Expression ratio = parse("(2*x + 1)/(x + 3)"), log_ratio = parse("ln(x)/x"), euler = parse("(1 + 1/x)^x");
  for (auto _ : state) {
    benchmark::DoNotOptimize(limit_at_point(sinc, x_var, Expression::integer(0)));
    benchmark::DoNotOptimize(limit_at_point(hole, x_var, Expression::integer(1)));
    benchmark::DoNotOptimize(limit_at_infinity(ratio, x_var));
    benchmark::DoNotOptimize(limit_at_infinity(log_ratio, x_var));
    benchmark::DoNotOptimize(limit_at_infinity(euler, x_var));
  }
}
BENCHMARK(BM_LimitSet)->Unit(benchmark::kMicrosecond);

// x² and x³ from 1 to n, x from 3 to 5; then x² from 1 to 10 and to 10^18
// (a closed form costs the same for any bounds).
void BM_SumSet(benchmark::State& state) {
  const Expression n = Expression::symbol("n"), square = parse("x^2"), cube = parse("x^3");
  for (auto _ : state) {
    benchmark::DoNotOptimize(finite_sum(square, x_var, Expression::integer(1), n));
    benchmark::DoNotOptimize(finite_sum(cube, x_var, Expression::integer(1), n));
    benchmark::DoNotOptimize(finite_sum(x, x_var, Expression::integer(3), Expression::integer(5)));
  }
}
BENCHMARK(BM_SumSet)->Unit(benchmark::kMicrosecond);

void BM_SumOfSquaresTo(benchmark::State& state) {
  const Expression square = parse("x^2");
  const Expression end = Expression::integer(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(finite_sum(square, x_var, Expression::integer(1), end));
}
BENCHMARK(BM_SumOfSquaresTo)->Arg(10)->Arg(1000000000000000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
