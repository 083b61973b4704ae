// Every limit the engine returns for random functions agrees with the
// function's values near the point, from each side it claims.
#include <cmath>
#include <random>
#include <string>

#include "calculus/limits/limits.hpp"
#include "calculus/limits/signs.hpp"
#include "calculus/limits/zero_test.hpp"
#include "support.hpp"

namespace calculus_test {
namespace {

class FunctionMaker {
 public:
  explicit FunctionMaker(std::uint32_t seed) : rng_(seed) {}

  // A random function of x around the point `at` ("0" for ∞), of the kinds
  // that meet indeterminate forms: x − at vanishes there.
  std::string make(const std::string& at, int depth) {
    if (depth == 0 || pick(4) == 0) return leaf(at);
    switch (pick(9)) {
      case 0: return "(" + make(at, depth - 1) + " + " + make(at, depth - 1) + ")";
      case 1: return "(" + make(at, depth - 1) + " - " + make(at, depth - 1) + ")";
      case 2: return "(" + make(at, depth - 1) + ")*(" + make(at, depth - 1) + ")";
      case 3:
      case 4: return "(" + make(at, depth - 1) + ")/(" + make(at, depth - 1) + ")";
      case 5: return "(" + make(at, depth - 1) + ")^" + std::to_string(1 + pick(3));
      case 6: return "(1 + " + make(at, depth - 1) + ")^(" + make(at, depth - 1) + ")";
      default: {
        static const char* kCalls[] = {"sin", "cos", "exp", "ln", "sqrt", "arctan"};
        return std::string(kCalls[pick(6)]) + "(" + make(at, depth - 1) + ")";
      }
    }
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::string leaf(const std::string& at) {
    switch (pick(4)) {
      case 0: return "x";
      case 1: return std::to_string(1 + pick(3));
      case 2: return "(x - (" + at + "))";
      default: return std::to_string(pick(2) + 2) + "*(x - (" + at + "))";
    }
  }
  std::mt19937 rng_;
};

// Values of f on the way to the point, nearest last, down to a distance
// `nearest` (or out to 1/nearest).
std::vector<double> approach(const Expression& f, double at, int side, double nearest) {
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
// read no nearer than 1e-6, where rounding may flatten it.
bool agrees(const Expression& f, double at, int side, const Expression& limit) {
  const std::vector<double> values = approach(f, at, side, is_signed_infinity(limit) ? 1e-6 : 1e-8);
  if (values.size() < 2) return true;  // not real near the point from this side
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

TEST(LimitsRandom, ReturnedLimitsMatchNumericValues) {
  FunctionMaker maker(20261216);
  int decided = 0, total = 0;
  const char* points[] = {"0", "1", "-1", "2", "oo", "-oo"};
  for (int round = 0; round < 600; ++round) {
    const std::string at = points[round % 6];
    const bool at_infinity = at == "oo" || at == "-oo";
    const std::string text = maker.make(at_infinity ? "0" : at, 3);
    const Expression f = parse(text);
    const Expression point = at == "oo" ? Expression::infinity() : at == "-oo" ? negative_infinity_product() : parse(at);
    const Expression l = at == "oo" ? limit_at_infinity(f, x_var)
                         : at == "-oo" ? limit_at_negative_infinity(f, x_var)
                                       : limit_at_point(f, x_var, point);
    ++total;
    if (l.is_function("limit")) continue;
    ++decided;
    const double a = at == "oo" ? INFINITY : at == "-oo" ? -INFINITY : std::stod(at);
    for (int side : {1, -1}) {
      if (std::isinf(a) && side != (a > 0 ? 1 : -1)) continue;
      EXPECT_TRUE(agrees(f, a, side, l))
          << text << " at " << at << " from side " << side << " gave " << l.fmt_debug();
    }
  }
  // The test means something only if most limits are decided.
  EXPECT_GT(decided, total / 2) << decided << " of " << total;
}

}  // namespace
}  // namespace calculus_test
