/*
 * Checks the recognition of zero without full simplification, first for two terms that cancel and
 * then for whole expressions. Inputs are raw nodes, because a canonical constructor could fold the
 * cancelling terms before the detector saw them.
 */
#include <gtest/gtest.h>

#include "simplify/zero_detection/zero_detection.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Puts a separate factor -1 in front and does not fold it into a coefficient already in e.
Expression neg(const Expression& e) { return Expression::raw_mul({num(-1), e}); }

TEST(AdditiveInverses, Pairs) {
  const Expression x = sym("x"), y = sym("y"), A = matrix_sym("A"), B = matrix_sym("B");
  struct Case {
    Expression a, b;
    bool expected;
  };
  // False means only that the pair is not recognised: 2.5 and -2.5, or x^2 and its negation, do
  // sum to zero. Scalar factors match in any order, so 2·x·y pairs with -1·y·x·2. INT64_MIN is no
  // inverse of itself, although negating it in 64 bits would wrap back to the same value.
  const std::vector<Case> cases = {
      {num(3), num(-3), true},
      {x, neg(x), true},
      {neg(x), x, true},
      {x, neg(y), false},
      {Expression::raw_mul({num(2), x, y}), Expression::raw_mul({num(-1), y, x, num(2)}), true},
      {x, Expression::raw_mul({Expression::floating(-1.0), x}), false},
      {Expression::floating(2.5), Expression::floating(-2.5), false},
      {Expression::raw_pow(x, num(2)), neg(Expression::raw_pow(x, num(2))), false},
      {num(INT64_MIN), num(INT64_MIN), false},
      // Factor counts matter, and two −1 factors cancel each other.
      {Expression::raw_mul({x, x, y}), Expression::raw_mul({num(-1), x, y, y}), false},
      {Expression::raw_mul({num(-1), num(-1), x}), Expression::raw_mul({x}), false},
      {Expression::raw_mul({num(-1), num(-1), x}), neg(x), true},
      // Noncommutative factors are compared in order.
      {Expression::raw_mul({A, B}), Expression::raw_mul({num(-1), B, A}), false},
      {Expression::raw_mul({A, B}), Expression::raw_mul({num(-1), A, B}), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(are_additive_inverses(c.a, c.b), c.expected) << c.a.fmt_debug() << " / " << c.b.fmt_debug();
}

TEST(DetectZeroPatterns, Phases) {
  const Expression x = sym("x"), y = sym("y"), A = matrix_sym("A"), B = matrix_sym("B");
  // A literal 0 is not reported, so callers must test for it themselves.
  EXPECT_FALSE(detect_zero_patterns(num(0)));
  EXPECT_FALSE(detect_zero_patterns(x));
  EXPECT_TRUE(detect_zero_patterns(Expression::raw_mul({x, num(0)})));
  // One factor that cancels to zero is enough for the whole product.
  EXPECT_TRUE(detect_zero_patterns(Expression::raw_mul({Expression::raw_add({x, neg(x)}), y})));
  // Cancelling terms need not be neighbours.
  EXPECT_TRUE(detect_zero_patterns(Expression::raw_add({x, y, neg(x), neg(y)})));
  EXPECT_TRUE(detect_zero_patterns(Expression::raw_add({Expression::raw_mul({num(2), x}), Expression::raw_mul({num(-2), x})})));
  // Found only once the product is multiplied out: 2x + 2 - 2x - 2.
  EXPECT_TRUE(detect_zero_patterns(Expression::raw_add(
      {Expression::raw_mul({num(2), Expression::raw_add({x, num(1)})}), Expression::raw_mul({num(-2), x}), num(-2)})));
  EXPECT_FALSE(detect_zero_patterns(Expression::raw_add({x, num(1)})));
  // An empty sum counts as zero.
  EXPECT_TRUE(detect_zero_patterns(Expression::raw_add({})));
  // A·B − B·A is not zero for matrices.
  EXPECT_FALSE(detect_zero_patterns(Expression::raw_add({Expression::raw_mul({A, B}), Expression::raw_mul({num(-1), B, A})})));
}

TEST(DetectZeroPatterns, ManyCancellingPairsStayBounded) {
  // Pairs that cancel everywhere but a leftover term: the search must stop.
  std::vector<Expression> terms;
  // Forty distinct symbols with their negations make 80 cancelling terms, and w brings the sum to
  // 81, so trying every grouping would never finish.
  for (int i = 0; i < 40; ++i) {
    const Expression s = sym(("v" + std::to_string(i)).c_str());
    terms.push_back(s);
    terms.push_back(neg(s));
  }
  terms.push_back(sym("w"));
  EXPECT_FALSE(detect_zero_patterns(Expression::raw_add(terms)));
}

}  // namespace
