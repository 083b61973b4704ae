/*
 * Exercises Expression::simplify as a whole, from single nodes to random trees. A table pairs
 * hand-built inputs of many node kinds with the expected tree and compares their texts; further
 * tests cover trees at and past the depth limit and nesting that would be slow without reuse of
 * results. Last, seeded random trees are evaluated numerically before and after simplification at
 * random points, which checks the value without fixing the form of the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "builders.hpp"
#include "core/expression_data.hpp"
#include "core/matrix.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using test_support::x, test_support::y;

TEST(Simplify, Variants) {
  struct Case {
    const char* what;
    Expression input, expected;
  };
  // The integer rows sit on the 64-bit boundary: 2^63 is one more than the largest int64 and stays
  // big, while -2^63 is exactly the smallest and becomes a plain integer. The set row simplifies
  // each element on its own and drops no duplicates, so {x+x, 1+1, 1, 1} becomes {2x, 2, 1, 1}.
  // The exp and ln rows cancel only when both calls have a single argument.
  const std::vector<Case> cases = {
      {"small big integer", Expression(Number::big_integer(mpz_class(5))), num(5)},
      {"2^63 stays big", big("9223372036854775808"), big("9223372036854775808")},
      {"-2^63 fits", raw_big("-9223372036854775808"), num(std::numeric_limits<std::int64_t>::min())},
      {"rational 4/1 stays", Expression::big_rational(mpq_class(4)), Expression::big_rational(mpq_class(4))},
      {"float stays", flt(2.0), flt(2.0)},
      {"set keeps elements", Expression::set({raw_add({x, x}), raw_add({num(1), num(1)}), num(1), num(1)}),
       Expression::set({raw_mul({num(2), x}), num(2), num(1), num(1)})},
      {"relation", Expression::relation(raw_add({x, x}), num(2), RelationType::Less),
       Expression::relation(raw_mul({num(2), x}), num(2), RelationType::Less)},
      {"exp(ln x)", call("exp", {call("ln", {x})}), x},
      {"exp(log x) is no pair: log is base 10", call("exp", {call("log", {x})}), call("exp", {call("log", {x})})},
      {"ln(exp x)", call("ln", {call("exp", {x})}), x},
      {"log(exp x) is no pair", call("log", {call("exp", {x})}), call("log", {call("exp", {x})})},
      {"sin(1) stays exact", call("sin", {num(1)}), call("sin", {num(1)})},
      {"atan(2) stays exact", call("atan", {num(2)}), call("atan", {num(2)})},
      {"sin(0) is evaluated", call("sin", {num(0)}), num(0)},
      {"sin(2.5) is evaluated", call("sin", {flt(2.5)}), flt(std::sin(2.5))},
      {"sinh(1) is evaluated", call("sinh", {num(1)}), flt(std::sinh(1.0))},
      {"asin(1) symbolic value", call("asin", {num(1)}), Expression::mul({rat(1, 2), Expression::pi()})},
      {"asin(2) keeps its name", call("asin", {num(2)}), call("asin", {num(2)})},
      {"two-argument log kept", call("exp", {call("ln", {x, num(2)})}), call("exp", {call("ln", {x, num(2)})})},
      {"second argument kept", call("ln", {call("exp", {x}), num(2)}), call("ln", {call("exp", {x}), num(2)})},
      {"arguments simplified", call("f", {raw_add({x, x})}), call("f", {raw_mul({num(2), x})})},
      {"no arguments", call("f", {}), call("f", {})},
      {"complex parts", Expression::complex(raw_add({num(1), num(1)}), x), Expression::complex(num(2), x)},
      {"interval", Expression::interval(raw_add({x, x}), num(3), true, false),
       Expression::interval(raw_mul({num(2), x}), num(3), true, false)},
      {"piecewise", Expression::piecewise({{{raw_add({x, x}), raw_mul({y, y})}}, raw_add({num(1), num(2)})}),
       Expression::piecewise({{{raw_mul({num(2), x}), raw_pow(y, num(2))}}, num(3)})},
      {"definite integral", Expression::definite_integral(raw_add({x, x}), Symbol("x"), raw_add({num(0), num(0)}), y),
       Expression::definite_integral(raw_mul({num(2), x}), Symbol("x"), num(0), y)},
      {"method call", Expression::method_call(raw_add({x, x}), "det", {raw_mul({y, y})}),
       Expression::method_call(raw_mul({num(2), x}), "det", {raw_pow(y, num(2))})},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.input.simplify()), text(c.expected)) << c.what;

  // The table compares texts; this looks at the stored form instead. A dense matrix with ones on
  // the diagonal and zeros elsewhere must come out marked as Identity.
  const Expression dense = Expression::matrix(Matrix::dense({{num(1), num(0)}, {num(0), num(1)}}));
  EXPECT_EQ(dense.simplify().matrix_data().form(), MatrixForm::Identity);
}

TEST(Simplify, DeepTreesNeitherOverflowNorHang) {
  // A chain of powers as deep as the engine accepts, and one beyond it.
  Expression chain = x;
  // Each exponent of 1 falls away, so the whole chain must collapse to x, however many levels it
  // has.
  for (std::uint32_t i = 0; i < kMaxExpressionDepth - 1; ++i) chain = raw_pow(chain, num(1));
  EXPECT_EQ(text(chain.simplify()), text(x));
  // Past the limit simplify is expected to hand back the input as it was, not a partly simplified
  // tree.
  const Expression too_deep = raw_pow(raw_pow(chain, num(1)), num(1));
  EXPECT_TRUE(too_deep.simplify() == too_deep);

  // Products nested in calls: each level simplifies its factors twice.
  Expression nested = x;
  // Two passes per level would mean about 2^200 visits at the bottom if each pass walked its
  // subtree anew, so the test finishes only if that work is not repeated.
  for (int i = 0; i < 200; ++i) nested = raw_mul({call("f", {nested}), y});
  EXPECT_TRUE(nested.simplify().is_mul());
}

// ---- Random expressions: values, determinism and idempotence

class RandomExpressions {
 public:
  explicit RandomExpressions(unsigned seed) : rng_(seed) {}

  // `depth` bounds the nesting: at 0 or below only the three leaf cases can be drawn, which ends
  // the recursion. Above that, sums and products own two of the nine cases each, powers and calls
  // one each.
  Expression make(int depth) {
    switch (pick(depth <= 0 ? 3 : 9)) {
      case 0: return num(pick(7) - 3);
      case 1: return sym(pick(2) ? "x" : pick(2) ? "y" : "z");
      case 2: return pick(4) ? sym("x") : (pick(2) ? rat(pick(5) - 2, 3) : flt(0.25 * (pick(9) - 4)));
      // Three draws in four give x again, which makes like terms and repeated factors common; the
      // rest are thirds from -2/3 to 2/3 or floats from -1 to 1 in steps of 0.25.
      case 3:
      case 4: {
        std::vector<Expression> terms;
        for (int i = 0, n = 2 + pick(3); i < n; ++i) terms.push_back(make(depth - 1));
        return raw_add(std::move(terms));
      }
      case 5:
      case 6: {
        std::vector<Expression> factors;
        for (int i = 0, n = 2 + pick(2); i < n; ++i) factors.push_back(make(depth - 1));
        return raw_mul(std::move(factors));
      }
      // Exponents run from -1 to 3, so reciprocals and zeroth powers occur, and a base that
      // evaluates to 0 can make the value infinite.
      case 7: return raw_pow(make(depth - 1), num(pick(5) - 1));
      default: return call(pick(2) ? "sin" : "cos", {make(depth - 1)});
    }
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937 rng_;
};

// Works in real doubles. A kind or function without a case here gives NaN, and the caller leaves
// out points whose result is not finite. A symbol missing from `at` throws std::out_of_range.
double evaluate(const Expression& e, const std::map<std::string, double>& at) {
  switch (e.kind()) {
    case ExprKind::Number: return e.number().to_float();
    case ExprKind::Symbol: return at.at(std::string(e.symbol_name()));
    case ExprKind::Add: {
      double s = 0;
      for (const Expression& t : e.operands()) s += evaluate(t, at);
      return s;
    }
    case ExprKind::Mul: {
      double p = 1;
      for (const Expression& f : e.operands()) p *= evaluate(f, at);
      return p;
    }
    case ExprKind::Pow: return std::pow(evaluate(e.base(), at), evaluate(e.exponent(), at));
    case ExprKind::Function:
      if (e.function_name() == "sin") return std::sin(evaluate(e.function_args()[0], at));
      if (e.function_name() == "cos") return std::cos(evaluate(e.function_args()[0], at));
      return std::nan("");  // undefined()
    default: return std::nan("");
  }
}

TEST(Simplify, RandomExpressionsKeepTheirValue) {
  RandomExpressions maker(2024);
  std::mt19937 points(99);
  // Staying between 0.5 and 2 keeps symbols positive and away from 0, so the reciprocal of a
  // symbol stays moderate too.
  std::uniform_real_distribution<double> coordinate(0.5, 2.0);
  int compared = 0, not_idempotent = 0;
  for (int i = 0; i < 400; ++i) {
    const Expression e = maker.make(4);
    const Expression s = e.simplify();
    ASSERT_EQ(text(s), text(e.simplify())) << "not deterministic: " << text(e);
    // A summand that simplifies to a sum stays nested, so a second pass may
    // flatten further; the count is reported, not required to be zero.
    if (text(s.simplify()) != text(s)) ++not_idempotent;
    for (int p = 0; p < 3; ++p) {
      const std::map<std::string, double> at = {
          {"x", coordinate(points)}, {"y", coordinate(points)}, {"z", coordinate(points)}};
      const double before = evaluate(e, at), after = evaluate(s, at);
      // A point counts only if both sides are finite there, since rewriting may remove or expose a
      // division by zero. Huge values are left out as well.
      if (!std::isfinite(before) || !std::isfinite(after) || std::fabs(before) > 1e12) continue;
      ++compared;
      ASSERT_NEAR(after, before, 1e-6 * std::max(1.0, std::fabs(before))) << text(e) << "\n" << text(s);
    }
  }
  // 400 trees at 3 points give at most 1200 comparisons; more than half must survive the skips.
  EXPECT_GT(compared, 600);
  RecordProperty("not_idempotent", not_idempotent);
  std::printf("simplify(simplify(e)) differed from simplify(e) for %d of 400 expressions\n", not_idempotent);
}

}  // namespace
