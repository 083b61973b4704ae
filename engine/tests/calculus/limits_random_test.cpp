// Every limit the engine returns for random functions agrees with the
// function's values near the point, from each side it claims.
#include <cmath>
#include <random>
#include <string>

#include "calculus/limits/limits.hpp"
#include "numeric_approach.hpp"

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
