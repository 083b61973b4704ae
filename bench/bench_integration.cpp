// Costs of the integration dispatcher on the peers' integrands: x·eˣ,
// sin(x)², x·cos(x²), x·sin(3x + 1) and the sum Σ k·xᵏ + sin(k·x) at 100
// and 1,000 terms (the growth should be linear in the terms); the rational
// functions 1/(x² + 1), 1/(x(x² + 1)²),
// (x⁴ + 3x² + 2x + 7)/((x − 1)²(x² + 2x + 5)) and 1/(x³ − 1), and a
// denominator of ten linear factors.
#include <benchmark/benchmark.h>

#include <string>

#include "calculus/integrals/strategy.hpp"
#include "parser/parser.hpp"

using namespace quorvane;

namespace {

const Symbol x_var("x");

Expression parse(const std::string& text) { return Parser{}.parse(text).value(); }

void integrate_text(benchmark::State& state, const std::string& text) {
  const Expression e = parse(text);
  for (auto _ : state) benchmark::DoNotOptimize(integrate_with_strategy(e, x_var, 0));
}

void BM_IntegrateXExp(benchmark::State& state) { integrate_text(state, "x*exp(x)"); }
void BM_IntegrateSinSquared(benchmark::State& state) { integrate_text(state, "sin(x)^2"); }
void BM_IntegrateXCosXSquared(benchmark::State& state) { integrate_text(state, "x*cos(x^2)"); }
void BM_IntegrateXSinLinear(benchmark::State& state) { integrate_text(state, "x*sin(3*x + 1)"); }

void BM_IntegratePowerAndSineSum(benchmark::State& state) {
  std::string text;
  for (std::int64_t k = 1; k <= state.range(0); ++k) {
    if (k > 1) text += " + ";
    text += std::to_string(k) + "*x^" + std::to_string(k) + " + sin(" + std::to_string(k) + "*x)";
  }
  integrate_text(state, text);
}

void BM_IntegrateArctangent(benchmark::State& state) { integrate_text(state, "1/(x^2 + 1)"); }
void BM_IntegrateSquaredQuadratic(benchmark::State& state) { integrate_text(state, "1/(x*(x^2 + 1)^2)"); }
void BM_IntegrateMixedFactors(benchmark::State& state) {
  integrate_text(state, "(x^4 + 3*x^2 + 2*x + 7)/((x - 1)^2*(x^2 + 2*x + 5))");
}
void BM_IntegrateCubeMinusOne(benchmark::State& state) { integrate_text(state, "1/(x^3 - 1)"); }
void BM_IntegrateTenLinearFactors(benchmark::State& state) {
  integrate_text(state, "1/((x-1)*(x-2)*(x-3)*(x-4)*(x-5)*(x+1)*(x+2)*(x+3)*(x+4)*(x+5))");
}

BENCHMARK(BM_IntegrateXExp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegrateSinSquared)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegrateXCosXSquared)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegrateXSinLinear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegratePowerAndSineSum)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegrateArctangent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegrateSquaredQuadratic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegrateMixedFactors)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegrateCubeMinusOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegrateTenLinearFactors)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
