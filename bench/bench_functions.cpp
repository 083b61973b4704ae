// Explicit orthogonal polynomials up to degree 100, and their float values
// by the fixed family recurrences and by the recurrences of the registry records.
#include <benchmark/benchmark.h>

#include "functions/evaluators.hpp"
#include "functions/polynomials/orthogonal_families.hpp"
#include "functions/polynomials/recurrence_evaluation.hpp"
#include "functions/registry/universal_registry.hpp"

namespace {

using quorvane::Expression;
using Expander = Expression (*)(std::uint64_t);

// The expander is a template argument, so each family gets its own instantiation, and a function
// fits only if its signature matches Expander exactly.
template <Expander expand>
void BM_Expand(benchmark::State& state) {
  const auto n = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(expand(n));
}

// Name replaces the long template spelling in the report, giving entries such as
// ExpandLegendre/10; the three degrees show how the cost grows.
BENCHMARK(BM_Expand<quorvane::evaluators::expand_legendre_symbolic>)->Name("ExpandLegendre")->Arg(10)->Arg(50)->Arg(100);
BENCHMARK(BM_Expand<quorvane::evaluators::expand_hermite_symbolic>)->Name("ExpandHermite")->Arg(10)->Arg(50)->Arg(100);
BENCHMARK(BM_Expand<quorvane::evaluators::expand_laguerre_symbolic>)->Name("ExpandLaguerre")->Arg(10)->Arg(50)->Arg(100);
BENCHMARK(BM_Expand<quorvane::evaluators::expand_chebyshev_first_symbolic>)
    ->Name("ExpandChebyshevT")->Arg(10)->Arg(50)->Arg(100);
BENCHMARK(BM_Expand<quorvane::evaluators::expand_chebyshev_second_symbolic>)
    ->Name("ExpandChebyshevU")->Arg(10)->Arg(50)->Arg(100);

void BM_EvaluateLegendre(benchmark::State& state) {
  const auto n = static_cast<std::uint64_t>(state.range(0));
  // The point 0.37 lies inside [-1, 1], where Legendre values never exceed 1 in magnitude, so
  // degree 100 cannot overflow.
  for (auto _ : state) benchmark::DoNotOptimize(quorvane::orthogonal::Legendre::evaluate(n, 0.37));
}
BENCHMARK(BM_EvaluateLegendre)->Arg(100);

template <const char* Name>
void BM_EvaluateRecurrence(benchmark::State& state) {
  // The lookup by name runs once before the loop, leaving only the recurrence in the timing. Its
  // results are dereferenced directly, so Name must be a registered function that has a polynomial
  // record.
  const auto& record = *quorvane::UNIVERSAL_REGISTRY->find(Name)->polynomial();
  const auto n = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(quorvane::orthogonal::evaluate_recurrence(record, n, 0.37));
}
// A string literal cannot be a template argument, so the registry names are held in arrays with
// static storage.
constexpr char kLegendre[] = "legendre_p";
constexpr char kHermite[] = "hermite";
// Same degree and point as BM_EvaluateLegendre, which puts the record-driven recurrence beside the
// fixed one.
BENCHMARK(BM_EvaluateRecurrence<kLegendre>)->Name("EvaluateRecurrenceLegendre")->Arg(100);
BENCHMARK(BM_EvaluateRecurrence<kHermite>)->Name("EvaluateRecurrenceHermite")->Arg(100);

}  // namespace
BENCHMARK_MAIN();
