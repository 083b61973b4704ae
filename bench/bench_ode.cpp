// First-order ODEs through the solver registry and linear systems by
// eigenpairs. Peers on the same inputs: the seven equations of BM_Registry
// together take Giac `desolve` 1.2 ms, Maxima `ode2` 2.3 ms, SymPy 1.14
// `dsolve` 0.76 s; the systems (matrix exponential times x(0) for Giac)
// take Giac 0.46 ms and 0.71 ms, Maxima `desolve` 3.8 ms and 4.3 ms, SymPy
// 102 ms and 158 ms. `node bench/js/ode.js` runs SymPy beside solveOde.
#include <benchmark/benchmark.h>

#include <vector>

#include "calculus/ode/registry.hpp"
#include "calculus/ode/systems.hpp"
#include "parser/parser.hpp"

using namespace quorvane;

namespace {

Expression parse(const char* text) { return Parser{}.parse(text).value(); }

// All seven equations per iteration.
void BM_Registry(benchmark::State& state) {
  std::vector<Expression> equations;
  for (const char* f : {"x*y", "x + y", "y*sin(x)", "-2*y + exp(x)", "x*y + x", "y", "cos(x)*y^2"})
    equations.push_back(parse(f));
  const Symbol x("x"), y("y");
  for (auto _ : state)
    for (const Expression& f : equations) benchmark::DoNotOptimize(ode_registry().solve_ode(f, y, x));
}
BENCHMARK(BM_Registry)->Unit(benchmark::kMillisecond);

Matrix integer_matrix(const std::vector<std::vector<std::int64_t>>& values) {
  std::vector<std::vector<Expression>> rows;
  for (const auto& row : values) {
    rows.emplace_back();
    for (std::int64_t v : row) rows.back().push_back(Expression::integer(v));
  }
  return Matrix::dense(std::move(rows));
}

void run_system(benchmark::State& state, const Matrix& a, const std::vector<std::int64_t>& x0) {
  std::vector<Expression> initial;
  for (std::int64_t v : x0) initial.push_back(Expression::integer(v));
  const Symbol t("t");
  for (auto _ : state) benchmark::DoNotOptimize(LinearSystemSolver().solve(a, t, initial));
}

void BM_System2x2(benchmark::State& state) { run_system(state, integer_matrix({{1, 2}, {2, 1}}), {1, 0}); }
BENCHMARK(BM_System2x2)->Unit(benchmark::kMillisecond);

void BM_System3x3(benchmark::State& state) {
  run_system(state, integer_matrix({{2, 1, 0}, {1, 3, 1}, {0, 1, 2}}), {1, 0, 2});
}
BENCHMARK(BM_System3x3)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
