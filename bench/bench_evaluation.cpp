// Numeric evaluation of a large expression at many points, through the
// evaluation context (substitution, simplification, numeric evaluation).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/evaluation/eval_context.hpp"
#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"

using namespace quorvane;

namespace {

// Also the denominator of the coefficients, so changing it rescales every c_k as well as the
// length of the sum.
constexpr int kTerms = 1000;
constexpr int kPoints = 10000;

// Σ c_k·f_k(x) for k = 1 … 1000, cycling through powers, elementary
// functions and a constant factor.
Expression thousand_terms() {
  const Expression x = Expression::symbol("x");
  std::vector<Expression> terms;
  terms.reserve(kTerms);
  for (int k = 1; k <= kTerms; ++k) {
    // Coefficients run from 1/1000 up to 1 as exact rationals.
    const Expression c = Expression::rational(k, kTerms);
    const Expression shifted = Expression::add({x, Expression::integer(k)});
    Expression f;
    switch (k % 5) {
      // Exponents stay between 2 and 8: k = 5 gives x^7 and k = 10 gives x^5.
      case 0: f = Expression::pow(x, Expression::integer(k % 7 + 2)); break;
      case 1: f = Expression::function("sin", {shifted}); break;
      // The argument is c·x instead of x + k to keep values small: c is at most 0.997 here and x
      // stays below 1.25, whereas exp(x + 997) would overflow a double.
      case 2: f = Expression::function("exp", {Expression::mul({c, x})}); break;
      case 3: f = Expression::function("sqrt", {shifted}); break;
      default: f = Expression::mul({Expression::pi(), Expression::function("cos", {shifted})}); break;
    }
    terms.push_back(Expression::mul({c, f}));
  }
  return Expression::add(std::move(terms));
}

// Points run from 0.25 to 1.2499, all positive, so the shifted square roots stay real. The cast
// must precede the division, since integer division would give 0 for every i below kPoints.
double point(int i) { return 0.25 + static_cast<double>(i) / kPoints; }

void BM_NumericContext1000TermsAt10000Points(benchmark::State& state) {
  const Expression e = thousand_terms();
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      // The context is built anew for each point, so its construction is part of the measured
      // time.
      auto r = evaluate_with_context(e, EvalContext::numeric_with({{"x", Expression::floating(point(i))}}));
      benchmark::DoNotOptimize(r);
    }
  }
  state.counters["points"] = kPoints;
  // The rate flag gives points × iterations / time, and the invert flag turns that into seconds
  // per point: one iteration of 20 s over 10000 points reports 0.002.
  state.counters["seconds_per_point"] =
      benchmark::Counter(kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// One iteration already covers 10000 points of 1000 terms, so the count is fixed to keep the
// library from repeating it.
BENCHMARK(BM_NumericContext1000TermsAt10000Points)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SubstituteThenEvalNumeric1000TermsAt10000Points(benchmark::State& state) {
  const Expression e = thousand_terms();
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      // Uses the same expression and points as the context benchmark, so the two times can be
      // compared directly.
      auto r = eval_numeric(substitute(e, {{"x", Expression::floating(point(i))}}));
      benchmark::DoNotOptimize(r);
    }
  }
  state.counters["points"] = kPoints;
}
BENCHMARK(BM_SubstituteThenEvalNumeric1000TermsAt10000Points)->Unit(benchmark::kMillisecond)->Iterations(1);

// y + z·(y + z·(… x …)): every level is rebuilt canonically around a deep
// operand.
void BM_SubstituteNestedSumsAndProducts(benchmark::State& state) {
  Expression e = Expression::symbol("x");
  // Even i multiplies by z and odd i adds y: the first three passes give z·x, y + z·x and z·(y +
  // z·x).
  for (int i = 0; i < state.range(0); ++i)
    e = i % 2 ? Expression::raw_add({Expression::symbol("y"), e}) : Expression::raw_mul({Expression::symbol("z"), e});
  // Only the innermost symbol is replaced, so the change has to travel up through every level,
  // while y and z stay symbolic.
  const VariableMap at_two{{"x", Expression::integer(2)}};
  for (auto _ : state) benchmark::DoNotOptimize(substitute(e, at_two));
}
BENCHMARK(BM_SubstituteNestedSumsAndProducts)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
