/*
 * Compares the plain-text formatter's whole output with expected strings. Expressions built by the
 * fixture helpers go through a small wrapper that starts at depth 0 and turns an error into text,
 * while the limit checks call the formatter directly because they need the error object or a
 * different starting depth. Two tables fix the spelling and the bracketing, and the other cases
 * vary the context options and the limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.hpp"
#include "formatter/simple_formatter.hpp"
#include "core/matrix.hpp"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A failed format comes back as "ERROR " plus the debug text, so it shows up as an ordinary string
// mismatch instead of reading a value that is not there.
std::string simple(const Expression& e, SimpleContext context = {}) {
  auto r = to_simple_with_depth(e, context, 0);
  return r ? r.value() : "ERROR " + r.error().fmt_debug();
}

TEST(PlainText, Table) {
  // One branch, the value x under the condition x > 0, followed by the fallback 0 that the
  // expected text prints after "otherwise".
  PiecewiseData pw{{{sym("x"), Expression::relation(sym("x"), num(0), RelationType::Greater)}}, num(0)};
  // A negated term turns into a minus sign only inside a sum: x plus negated y gives "x - y",
  // while negated y alone stays "-1 * y".
  const std::vector<std::pair<Expression, const char*>> cases = {
      {Expression::rational(3, 1), "3"},
      {Expression::rational(-3, 4), "-3/4"},
      {Expression::floating(2.0), "2"},
      {Expression::symbol(Symbol::matrix("A")), "A"},
      {Expression::pi(), "π"},
      {raw_add({sym("x"), negated(sym("y"))}), "x - y"},
      {negated(sym("y")), "-1 * y"},
      {quotient(sym("a"), sym("b")), "a / b"},
      {raw_mul({num(2), raw_add({sym("x"), num(1)})}), "2 * (x + 1)"},
      {raw_pow(sym("x"), num(-1)), "x^(-1)"},
      {raw_pow(sym("x"), raw_mul({num(2), sym("y")})), "x^(2 * y)"},
      {raw_pow(sym("x"), sym("n")), "x^n"},
      {call("g", {}), "g"},
      {call("f", {sym("x"), sym("y")}), "f(x, y)"},
      {Expression::relation(sym("x"), num(2), RelationType::LessEqual), "x <= 2"},
      {Expression::relation(sym("x"), num(2), RelationType::Proportional), "x prop 2"},
      {Expression::piecewise(pw), "{x if x > 0, 0 otherwise}"},
      {Expression::interval(num(0), num(1), false, true), "(0, 1]"},
      {Expression::method_call(sym("v"), "norm", {}), "v.norm()"},
      {Expression::set({num(1)}), "unknown"},
      {Expression::matrix(Matrix(IdentityMatrixData{2})), "unknown"},
      {Expression::complex(num(1), num(2)), "unknown"},
      {Expression::derivative(sym("f"), Symbol("x"), 1), "unknown"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(simple(input), expected) << input.fmt_debug();
}

// Shapes whose unbracketed text would read as different mathematics.
TEST(PlainText, BracketsKeepTheMeaning) {
  const Expression a = sym("a");
  const Expression b = sym("b");
  const Expression c = sym("c");
  // With a = 5, b = 2, c = 1, "a - (b + c)" is 2, but without brackets it would read as 4. With a
  // = 2, b = 3, c = 2, "(a^b)^c" is 64, while a right-associative reading of a^b^c gives 512.
  const std::vector<std::pair<Expression, const char*>> cases = {
      {raw_pow(raw_add({a, b}), num(2)), "(a + b)^2"},
      {raw_pow(raw_mul({a, b}), num(2)), "(a * b)^2"},
      {raw_pow(raw_pow(a, b), c), "(a^b)^c"},
      {raw_pow(num(-2), num(2)), "(-2)^2"},
      {raw_pow(Expression::rational(1, 2), a), "(1/2)^a"},
      {raw_pow(a, Expression::rational(1, 2)), "a^(1/2)"},
      {quotient(a, raw_add({b, c})), "a / (b + c)"},
      {quotient(a, raw_mul({b, c})), "a / (b * c)"},
      {quotient(raw_add({a, b}), c), "(a + b) / c"},
      {quotient(a, Expression::rational(7, 6)), "a / (7/6)"},
      {raw_add({a, negated(raw_add({b, c}))}), "a - (b + c)"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(simple(input), expected) << input.fmt_debug();
}

TEST(PlainText, ContextOptions) {
  SimpleContext unicode;
  unicode.use_unicode = true;
  EXPECT_EQ(simple(raw_mul({num(2), raw_add({sym("x"), num(1)})}), unicode), "2 × (x + 1)");
  EXPECT_EQ(simple(Expression::relation(sym("x"), num(2), RelationType::LessEqual), unicode), "x ≤ 2");
  EXPECT_EQ(simple(Expression::relation(sym("x"), num(2), RelationType::Similar), unicode), "x ∼ 2");

  SimpleContext precise;
  precise.float_precision = 2;
  EXPECT_EQ(simple(Expression::floating(M_PI), precise), "3.14");
  precise.float_precision = 0;
  // 2.5 is exact in binary, so this is a true tie, and the expected text takes the even digit 2
  // rather than 3.
  EXPECT_EQ(simple(Expression::floating(2.5), precise), "2");
  EXPECT_EQ(simple(Expression::floating(INFINITY), precise), "inf");
  precise.float_precision = 1u << 30;  // clamped
  // 1e308 has 309 digits before the point; the point adds 1 and the decimals stop at
  // kMaxFloatPrecision, not at the requested 2^30.
  EXPECT_EQ(simple(Expression::floating(1e308), precise).size(), 309u + 1 + kMaxFloatPrecision);
}

TEST(PlainText, Limits) {
  // The starting depth is already one past the limit of 1000, so even an empty set is refused, and
  // the error carries both numbers.
  EXPECT_EQ(to_simple_with_depth(Expression::set({}), {}, 1001).error(),
            FormattingError::recursion_limit_exceeded(1001, 1000));
  // Width is not depth: 10001 arguments side by side must still format.
  std::vector<Expression> args(10001, sym("x"));
  EXPECT_TRUE(to_simple_with_depth(call("f", args), {}, 0));
}

}  // namespace
