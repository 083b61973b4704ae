#pragma once
// The 600-term sum of k·x^k·sin(k·x), cos(x)^k/(x + k) and
// exp(x/k)·√(x + k), k = 1..200, as text: the derivative workload of the
// calculus benchmark and of the JavaScript algebra comparison.
#include <string>

inline std::string long_sum_text() {
  std::string text;
  for (int k = 1; k <= 200; ++k) {
    const std::string n = std::to_string(k);
    text += (k > 1 ? " + " : "") + n + "*x^" + n + "*sin(" + n + "*x) + cos(x)^" + n + "/(x + " + n + ") + exp(x/" + n +
            ")*sqrt(x + " + n + ")";
  }
  return text;
}
