#pragma once
// The 600-term sum of k·x^k·sin(k·x) and cos(x)^k/(x + k), k = 1..300, as
// text: the derivative workload of the calculus benchmark and of the
// JavaScript algebra comparison.
#include <string>

inline std::string long_sum_text() {
  std::string text;
  for (int k = 1; k <= 300; ++k) {
    const std::string n = std::to_string(k);
    text += (k > 1 ? " + " : "") + n + "*x^" + n + "*sin(" + n + "*x) + cos(x)^" + n + "/(x + " + n + ")";
  }
  return text;
}
