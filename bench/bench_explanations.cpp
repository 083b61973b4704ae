// Costs of the explanation system: building the message registry, filling a
// template, and the explained expansion and simplification of large raw
// trees. Each size-parameterised benchmark reports two sizes so that the
// growth can be read off (linear: time doubles with the size).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "educational/explain_expansion.hpp"
#include "educational/explain_simplification.hpp"
#include "educational/message_builder.hpp"
#include "educational/message_registry.hpp"

using namespace quorvane;

namespace {

void BM_BuildMessageRegistry(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(build_message_registry());
}
BENCHMARK(BM_BuildMessageRegistry)->Unit(benchmark::kMicrosecond);

// A template of `n` placeholders, each filled with a 10-character value.
void BM_FillPlaceholders(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::map<std::string, std::string, std::less<>> values;
  std::string text;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string name = "p" + std::to_string(i % 64);
    values[name] = "0123456789";
    text += "term {" + name + "} and ";
  }
  for (auto _ : state) benchmark::DoNotOptimize(fill_placeholders(text, values));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FillPlaceholders)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

Expression symbols_sum(const char* prefix, std::int64_t n) {
  std::vector<Expression> terms;
  for (std::int64_t i = 1; i <= n; ++i) terms.push_back(Expression::symbol(prefix + std::to_string(i)));
  return Expression::raw_add(std::move(terms));
}

// (x1 + … + xn)·(y1 + … + yn): n² products.
void BM_ExplainExpansionFoil(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  const Expression product = Expression::raw_mul({symbols_sum("x", n), symbols_sum("y", n)});
  for (auto _ : state) benchmark::DoNotOptimize(explain_expansion(product));
}
BENCHMARK(BM_ExplainExpansionFoil)->Arg(212)->Arg(300)->Unit(benchmark::kMillisecond);

// A raw sum of n terms k·v_j over 100 variables v_j: 100 groups of like
// terms combined in one round.
void BM_ExplainSimplificationLikeTerms(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  std::vector<Expression> terms;
  for (std::int64_t k = 0; k < n; ++k) {
    terms.push_back(Expression::raw_mul(
        {Expression::integer(k % 7 + 1), Expression::symbol("v" + std::to_string(k % 100))}));
  }
  const Expression sum = Expression::raw_add(std::move(terms));
  for (auto _ : state) benchmark::DoNotOptimize(explain_simplification(sum));
}
BENCHMARK(BM_ExplainSimplificationLikeTerms)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
