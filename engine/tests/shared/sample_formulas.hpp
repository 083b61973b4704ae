#pragma once
// Ten thousand short formulas in the five shapes of the peer benchmarks'
// formulas (each shape in turn, with coefficients from 1 to 99 drawn by a
// seeded generator), so that the tests read the same kind of text on every
// machine, for example 91*x^2 + 62*sin(x) - y/9 + 21*x^2.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> sample_formulas() {
  std::mt19937 rng(20260101);
  const auto n = [&] { return std::to_string(rng() % 99 + 1); };
  std::vector<std::string> lines;
  lines.reserve(10000);
  for (int i = 0; i < 2000; ++i) {
    const std::string a = n(), b = n(), c = n(), d = n(), e = n(), f = n(), g = n(), h = n(), k = n(), m = n();
    lines.push_back(a + "*x^2 + " + b + "*sin(x) - y/" + c + " + " + d + "*x^2");
    lines.push_back(e + "*x*y - " + f + "*cos(x) + " + g + "*x*y + y^2/" + h);
    lines.push_back("(" + k + "*x + " + a + ")*(" + m + "*x - " + b + ") - " + k + "*x^2");
    lines.push_back(c + "*exp(x) + " + d + "*x^3 - " + e + "*exp(x) + x/" + f);
    lines.push_back(g + "*sin(x)^2 + " + g + "*cos(x)^2 + " + h + "*y - " + m + "/" + k);
  }
  return lines;
}

}  // namespace test_support
