// Output costs of a 10,000-node expression: LaTeX, the JSON form of the
// expression, the ExpressionData JSON text, and reading that text back.
#include <benchmark/benchmark.h>

#include "core/expression.hpp"
#include "formatter/format_dispatch.hpp"
#include "formatter/latex_formatter.hpp"
#include "formatter/serialization/math_serializer.hpp"

using namespace quorvane;

namespace {

// A sum of 1428 terms k·x^k·sin(y) + …, 7 nodes each: 9997 nodes in all.
Expression ten_thousand_nodes() {
  // The seven nodes of a term are the product, k, the power, x, its exponent, sin and y; the outer
  // sum adds one, hence 1428·7 + 1 = 9997.
  std::vector<Expression> terms;
  for (int k = 1; k <= 1428; ++k) {
    // The exponent k·0.25 is exact in binary and differs in every term, running from 0.25 to 357.
    // It remains a float leaf even where it is whole, as for k = 4.
    terms.push_back(Expression::raw_mul({Expression::integer(k),
                                         Expression::raw_pow(Expression::symbol("x"), Expression::floating(k * 0.25)),
                                         Expression::function("sin", {Expression::symbol("y")})}));
  }
  return Expression::raw_add(std::move(terms));
}

void BM_LaTeX(benchmark::State& state) {
  // Built before the loop, so the time covers formatting alone; the other output benchmarks do the
  // same.
  const Expression e = ten_thousand_nodes();
  for (auto _ : state) benchmark::DoNotOptimize(to_latex_with_depth(e, {}, 0));
}
BENCHMARK(BM_LaTeX);

void BM_ExpressionJsonPretty(benchmark::State& state) {
  const Expression e = ten_thousand_nodes();
  for (auto _ : state) benchmark::DoNotOptimize(format_as(e, MathLanguage::Json));
}
BENCHMARK(BM_ExpressionJsonPretty);

void BM_StringifyCompact(benchmark::State& state) {
  const Expression e = ten_thousand_nodes();
  for (auto _ : state) benchmark::DoNotOptimize(MathSerializer::stringify_compact(e));
}
BENCHMARK(BM_StringifyCompact);

void BM_StringifyPretty(benchmark::State& state) {
  const Expression e = ten_thousand_nodes();
  for (auto _ : state) benchmark::DoNotOptimize(MathSerializer::stringify(e));
}
BENCHMARK(BM_StringifyPretty);

void BM_ParseCompact(benchmark::State& state) {
  // The text is produced and unwrapped once, outside the timing, and the source tree is gone
  // before parsing starts.
  const std::string text = MathSerializer::stringify_compact(ten_thousand_nodes()).value();
  for (auto _ : state) benchmark::DoNotOptimize(MathSerializer::parse(text));
  // Set after the loop, when the iteration count is final, so that the library can report
  // throughput: 100 iterations over a text of 300000 bytes count as 30000000 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseCompact);

}  // namespace

BENCHMARK_MAIN();
