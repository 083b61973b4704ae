// The algebra workloads of bench/js/algebra_speed.js in GiNaC, timed in
// this process: one "key milliseconds" line per workload, the minimum of
// five rounds after one warm-up call. Built and run by that script where
// libginac-dev is installed; the optional argument is the file of the
// 10 × 10 integer matrix.
#include <ginac/ginac.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <random>
#include <vector>

#include "peer_timing.hpp"

using namespace GiNaC;

constexpr int kRounds = 5;

int main(int argc, char** argv) {
  const symbol x("x"), y("y"), z("z");
  const ex s = x + y + z + 1;
  for (int n : {5, 10}) std::cout << "expand-" << n << " " << best_ms([&] { (void)pow(s, n).expand(); }, 20, kRounds) << "\n";
  const ex tenth = pow(s, 10).expand();
  for (int n : {15, 20}) {
    const ex rest = pow(s, n - 10).expand();
    std::cout << "expand-" << n << " " << best_ms([&] { (void)(tenth * rest).expand(); }, 5, kRounds) << "\n";
  }
  for (int n : {1000, 10000, 100000}) {
    exvector terms;
    for (int i = 1; i <= n; ++i) terms.push_back(i * pow(x, i));
    std::shuffle(terms.begin(), terms.end(), std::mt19937(static_cast<unsigned>(n)));
    std::cout << "sum-" << n << " " << best_ms([&] { const ex sum = add(terms); (void)sum; }, n > 10000 ? 1 : 5, kRounds) << "\n";
  }
  const ex factor = pow(x + 1, 10).expand();
  std::cout << "power-200-diff " << best_ms([&] {
    ex p = factor;
    for (int i = 1; i < 20; ++i) p = (p * factor).expand();
    (void)p.diff(x);
  }, 5, kRounds) << "\n";
  if (argc > 1) {
    std::ifstream in(argv[1]);
    matrix m(10, 10);
    for (unsigned i = 0; i < 10; ++i)
      for (unsigned j = 0; j < 10; ++j) {
        long v = 0;
        in >> v;
        m(i, j) = v;
      }
    const symbol lambda("lambda");
    std::cout << "charpoly10 " << best_ms([&] { (void)m.charpoly(lambda); }, 200, kRounds) << "\n";
  }
  // GiNaC has no quadratic solver: its figure is the linear system alone.
  const lst equations{x + 2 * y + 3 * z == 14, 2 * x - y + z == 3, 3 * x + y - 2 * z == -1};
  const lst unknowns{x, y, z};
  std::cout << "solve " << best_ms([&] { (void)lsolve(equations, unknowns); }, 2000, kRounds) << "\n";
}
