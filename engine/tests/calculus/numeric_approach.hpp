#pragma once
// The numeric check of a limit: the function's values on the way to the
// point, and whether they are consistent with a claimed limit.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calculus/limits/signs.hpp"
#include "calculus/limits/zero_test.hpp"
#include "support.hpp"

namespace calculus_test {

// Values of f on the way to the point from `side` (+1 above, −1 below; at
// ±∞ the sign of the infinity), nearest last, down to a distance `nearest`
// (or out to 1/nearest). Points where f is not real are skipped.
inline std::vector<double> approach(const Expression& f, double at, int side, double nearest) {
  std::vector<double> values;
  for (double h : {1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8}) {
    if (h < nearest) break;
    const double where = std::isinf(at) ? side / h : at + side * h;
    auto v = value_at(f, where);
    if (v && std::isfinite(*v)) values.push_back(*v);
  }
  return values;
}

// Whether f near the point is consistent with the claimed limit. Growth is
// read no nearer than 1e-6, where rounding may flatten it. A side with
// fewer than two real values says nothing.
inline bool agrees(const Expression& f, double at, int side, const Expression& limit) {
  const std::vector<double> values = approach(f, at, side, is_signed_infinity(limit) ? 1e-6 : 1e-8);
  if (values.size() < 2) return true;
  if (is_signed_infinity(limit)) {
    const int sign = *numeric_sign(limit);
    const double last = values.back();
    return last * sign > 0 && (std::fabs(last) > 5 || std::fabs(last) > 1.5 * std::fabs(values.front()));
  }
  auto l = float_value(limit);
  if (!l || !std::isfinite(*l)) return true;  // not real, or beyond floats as 9^(e^81)
  // Close at some step, or still closing in step by step where the
  // approach is slow (x^(1/4), 1/ln x): a wrong value leaves the error at
  // a plateau.
  const double scale = std::max(1.0, std::fabs(*l));
  double best = INFINITY;
  bool closing = true;
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double error = std::fabs(values[k] - *l);
    best = std::min(best, error);
    if (k > 0 && error > std::fabs(values[k - 1] - *l)) closing = false;
  }
  const double first = std::fabs(values.front() - *l), last = std::fabs(values.back() - *l);
  return best < 1e-2 * scale || (closing && last < 0.6 * first);
}

}  // namespace calculus_test
