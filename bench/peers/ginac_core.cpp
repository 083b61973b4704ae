// The core workloads in GiNaC, timed in this process: one "name
// milliseconds" line per case, the best of three runs. Built and run by
// bench/js/core_speed.js where libginac-dev is installed.
#include <ginac/ginac.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "peer_timing.hpp"

using namespace GiNaC;

// Times expansions, sums and formula parsing in GiNaC through best_ms with its default of three
// rounds, and prints one figure per case. The inputs are built before the timed lambdas, which
// capture them by reference, so building them is not part of the figure. The two parsing cases
// need a first argument that names a file with one formula per line; without it they are skipped.
int main(int argc, char** argv) {
  const symbol x("x"), y("y"), z("z");
  const ex s = x + y + z + 1;
  std::cout << "expand-xyz1-10 " << best_ms([&] { (void)pow(s, 10).expand(); }, 20) << "\n";
  std::cout << "expand-xyz1-15 " << best_ms([&] { (void)pow(s, 15).expand(); }, 5) << "\n";
  std::cout << "expand-x1-10-y1-10 " << best_ms([&] { (void)(pow(x + 1, 10) * pow(y + 1, 10)).expand(); }, 20) << "\n";
  ex binomials = 1;
  for (int k = 1; k <= 10; ++k) binomials *= (x + k) * (x - k);
  std::cout << "expand-20-binomials " << best_ms([&] { (void)binomials.expand(); }, 20) << "\n";
  for (int n : {1000, 10000, 100000}) {
    exvector terms;
    for (int i = 1; i <= n; ++i) terms.push_back(i * pow(x, i));
    std::cout << "sum-distinct-" << n << " " << best_ms([&] { const ex sum = add(terms); (void)sum; }, n > 10000 ? 1 : 5) << "\n";
  }
  if (argc > 1) {
    std::ifstream in(argv[1]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(line);
    std::cout << "parse " << best_ms([&] {
      // A new parser for each run, since a GiNaC parser keeps the symbols it has met; the lines of
      // one run share it.
      parser reader;
      for (const std::string& f : lines) (void)reader(f);
    }, 1) << "\n";
    std::cout << "parse-simplify " << best_ms([&] {
      parser reader;
      for (const std::string& f : lines) (void)reader(f).normal();
    }, 1) << "\n";
  }
}
