// Equation solving: a quadratic with machine-integer coefficients through
// the quadratic solver, a linear equation through the linear solver, and
// the 3 × 3 system x + 2y + 3z = 14,
// 2x − y + z = 3, 3x + y − 2z = −1 as inverse(A)·b. Peers on the same
// work (h_solve): FLINT 0.002 ms, PARI 0.008 ms, GiNaC 0.027 ms (its
// linear solve alone).
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
