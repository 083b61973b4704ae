// The algebra workloads of bench/js/algebra_speed.js in GiNaC, timed in
// this process: one "key milliseconds" line per workload, the minimum of
// five rounds after one warm-up call. Built and run by that script where
// libginac-dev is installed, with the arguments of algebra_workloads.hpp.
#include <ginac/ginac.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "algebra_workloads.hpp"
#include "fixed_shuffle.hpp"

using namespace GiNaC;

int main(int argc, char** argv) {
  const AlgebraWorkloads workloads(argc, argv);

  const symbol x("x"), y("y"), z("z");
  const ex s = x + y + z + 1;
  // GiNaC multiplies out any integer power of a sum: each figure is the
  // direct expansion of the power.
  for (int n : {5, 10, 15, 20}) {
    workloads.report("expand-" + std::to_string(n), [&] { (void)pow(s, n).expand(); }, n <= 10 ? 20 : 5);
  }
  for (int n : {1000, 10000, 100000}) {
    const std::string key = "sum-" + std::to_string(n);
    if (!workloads.wanted(key)) continue;
    exvector terms;
    for (int i = 1; i <= n; ++i) terms.push_back(i * pow(x, i));
    const exvector order = shuffled(terms, static_cast<std::uint64_t>(n));
    workloads.report(key, [&] { const ex sum = add(order); (void)sum; }, n > 10000 ? 1 : 5);
  }
  const ex factor = pow(x + 1, 10).expand();
  workloads.report("power-200-diff", [&] {
    ex p = factor;
    for (int i = 1; i < 20; ++i) p = (p * factor).expand();
    (void)p.diff(x);
  }, 5);
  exvector parts;
  for (int k = 1; k <= 200; ++k) {
    parts.push_back(k * pow(x, k) * sin(k * x));
    parts.push_back(pow(cos(x), k) / (x + k));
    parts.push_back(exp(x / k) * sqrt(x + k));
  }
  const ex long_sum = add(parts);
  workloads.report_with_single("diff-600", [&] { (void)long_sum.diff(x); }, 5);
  if (!workloads.matrix_file().empty() && workloads.wanted("charpoly10")) {
    std::ifstream in(workloads.matrix_file());
    matrix m(10, 10);
    for (unsigned i = 0; i < 10; ++i)
      for (unsigned j = 0; j < 10; ++j) {
        long v = 0;
        in >> v;
        m(i, j) = v;
      }
    const symbol lambda("lambda");
    workloads.report("charpoly10", [&] { (void)m.charpoly(lambda); }, 200);
  }
  // GiNaC has no quadratic solver: the figure of the 3 × 3 row is the
  // linear system alone.
  const lst equations{x + 2 * y + 3 * z == 14, 2 * x - y + z == 3, 3 * x + y - 2 * z == -1};
  workloads.report("solve", [&] { (void)lsolve(equations, lst{x, y, z}); }, 2000);
  // The 2 × 2 row: the system by lsolve, and the two roots of 2x² − 3x − 5
  // from the quadratic formula in GiNaC's exact arithmetic (the formula
  // evaluated, no analysis of the equation).
  const lst pair{x + 2 * y == 5, 3 * x - y == 1};
  const ex a = 2, b = -3, c = -5;
  workloads.report("solve-2x2", [&] {
    (void)lsolve(pair, lst{x, y});
    const ex root = sqrt(b * b - 4 * a * c);
    (void)lst{(-b + root) / (2 * a), (-b - root) / (2 * a)};
  }, 2000);
}
