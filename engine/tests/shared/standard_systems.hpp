#pragma once
// The standard polynomial systems of the Gröbner-basis tests and
// benchmarks, as text: cyclic-n over x0 … x(n-1) (for k = 1 … n-1 the sum
// over i of the products of k cyclically consecutive variables from xi on,
// and x0·…·x(n-1) - 1) and katsura-n over u0 … un (u0 + 2·Σ ui = 1 and, for
// m = 0 … n-1, the sum over l = -n … n of u|l|·u|m-l| = um). Each has as
// many variables as polynomials.
#include <cstdlib>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> cyclic_texts(int n) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) {
    std::string sum;
    for (int i = 0; i < (k < n ? n : 1); ++i) {
      std::string product;
      for (int j = 0; j < k; ++j) {
        product += j ? "*x" : "x";
        product += std::to_string((i + j) % n);
      }
      if (i) sum += " + ";
      sum += product;
    }
    if (k == n) sum += " - 1";
    out.push_back(sum);
  }
  return out;
}

inline std::vector<std::string> katsura_texts(int n) {
  auto u = [](int k) {
    std::string name = "u";
    name += std::to_string(std::abs(k));
    return name;
  };
  std::string linear = "u0";
  for (int l = 1; l <= n; ++l) linear += " + 2*" + u(l);
  std::vector<std::string> out{linear + " - 1"};
  for (int m = 0; m < n; ++m) {
    std::string sum;
    for (int l = -n; l <= n; ++l) {
      if (std::abs(m - l) > n) continue;
      if (!sum.empty()) sum += " + ";
      sum += u(l);
      sum += "*";
      sum += u(m - l);
    }
    sum += " - ";
    sum += u(m);
    out.push_back(sum);
  }
  return out;
}

}  // namespace test_support
