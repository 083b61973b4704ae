// Equation solving: a quadratic with machine-integer coefficients through
// the quadratic solver, a linear equation through the linear solver, and
// the 3 × 3 system x + 2y + 3z = 14,
// 2x − y + z = 3, 3x + y − 2z = −1 as inverse(A)·b. Peers on the same
// work (h_solve): FLINT 0.002 ms, PARI 0.008 ms, GiNaC 0.027 ms (its
// linear solve alone). Then the smart solver on a quotient of two products
// of n linear factors, solved factor by factor: (x − 1)…(x − n) over
// (x − n − 1)…(x − 2n), and over (x − 1)(x − 3)…(x − 2n + 1), half of whose
// factors the numerator shares; both grow linearly in n.
#include <benchmark/benchmark.h>

#include <string>

#include "solving/smart_equation_solver.hpp"
#include "solving/solvers/linear.hpp"
#include "solving/solvers/quadratic.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "parser/parser.hpp"

using namespace quorvane;

namespace {

const Expression& quadratic_equation() {
  static const Expression e = Parser{}.parse("2x^2 - 3x - 5").value();
  return e;
}

const Expression& linear_equation() {
  static const Expression e = Parser{}.parse("2x + 3").value();
  return e;
}

const NumericMatrix& system_matrix() {
  static const NumericMatrix a = NumericMatrix::from_flat(3, 3, {1, 2, 3, 2, -1, 1, 3, 1, -2}).value();
  return a;
}

const NumericMatrix& system_rhs() {
  static const NumericMatrix b = NumericMatrix::from_flat(3, 1, {14, 3, -1}).value();
  return b;
}

void BM_QuadraticSolve(benchmark::State& state) {
  const Symbol x("x");
  for (auto _ : state) benchmark::DoNotOptimize(QuadraticSolver().solve(quadratic_equation(), x));
}
BENCHMARK(BM_QuadraticSolve);

void BM_LinearSolve(benchmark::State& state) {
  const Symbol x("x");
  for (auto _ : state) benchmark::DoNotOptimize(LinearSolver().solve(linear_equation(), x));
}
BENCHMARK(BM_LinearSolve);

void BM_SystemInverseTimesRhs(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(system_matrix().inverse().value().multiply(system_rhs()));
}
BENCHMARK(BM_SystemInverseTimesRhs);

// Both together: the h_solve task.
void BM_HSolve(benchmark::State& state) {
  const Symbol x("x");
  for (auto _ : state) {
    benchmark::DoNotOptimize(QuadraticSolver().solve(quadratic_equation(), x));
    benchmark::DoNotOptimize(system_matrix().inverse().value().multiply(system_rhs()));
  }
}
BENCHMARK(BM_HSolve);

// (x − 1)…(x − n) over the product of (x − k) for k = first, first + step, …
// (n factors).
Expression quotient_of_products(std::int64_t n, std::int64_t first, std::int64_t step) {
  std::string numerator = "1", denominator = "1";
  for (std::int64_t k = 0; k < n; ++k) {
    numerator += "*(x - " + std::to_string(k + 1) + ")";
    denominator += "*(x - " + std::to_string(first + k * step) + ")";
  }
  return Parser{}.parse("(" + numerator + ")/(" + denominator + ")").value();
}

void BM_SmartSolveQuotientOfProducts(benchmark::State& state) {
  const Symbol x("x");
  const Expression e = quotient_of_products(state.range(0), state.range(0) + 1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(SmartEquationSolver().solve_with_equation(e, x));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SmartSolveQuotientOfProducts)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SmartSolveQuotientSharingFactors(benchmark::State& state) {
  const Symbol x("x");
  const Expression e = quotient_of_products(state.range(0), 1, 2);
  for (auto _ : state) benchmark::DoNotOptimize(SmartEquationSolver().solve_with_equation(e, x));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SmartSolveQuotientSharingFactors)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
