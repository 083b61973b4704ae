/*
 * Checks the Wolfram formatter's output text, its function heads and its recursion limit. A
 * wrapper formats from depth 0 and reports errors as text, which the table and the head checks
 * compare with whole strings. The limit checks call to_wolfram_with_depth themselves so that they
 * can choose the starting depth and inspect the error.
 */
#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "formatter/wolfram_formatter.hpp"
#include "formatter/wolfram_names.hpp"
#include "core/matrix.hpp"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Keeps a failure visible in the compared string, since an error becomes "ERROR " plus its debug
// text.
std::string wolfram(const Expression& e) {
  auto r = to_wolfram_with_depth(e, {}, 0);
  return r ? r.value() : "ERROR " + r.error().fmt_debug();
}

TEST(Wolfram, Table) {
  const Expression f = sym("f");
  PiecewiseData pw{{{sym("x"), Expression::relation(sym("x"), num(0), RelationType::Greater)}}, num(0)};
  // The number of terms decides how a sum is written. One term stands alone, none gives "Plus[]",
  // and two terms with the second negated give "Subtract". With three terms the form stays "Plus"
  // and each negated term is spelled "Times[-1, ...]".
  const std::vector<std::pair<Expression, const char*>> cases = {
      {raw_add({sym("x"), num(1)}), "Plus[x, 1]"},
      {raw_add({sym("x"), negated(sym("y"))}), "Subtract[x, y]"},
      {raw_add({sym("a"), negated(sym("b")), negated(sym("c"))}), "Plus[a, Times[-1, b], Times[-1, c]]"},
      {raw_add({sym("a")}), "a"},
      {raw_add({}), "Plus[]"},
      {quotient(sym("a"), sym("b")), "Divide[a, b]"},
      {raw_pow(sym("x"), num(-1)), "Power[x, -1]"},
      {raw_mul({num(2), sym("x")}), "Times[2, x]"},
      {Expression::rational(1, 2), "Times[1, Power[2, -1]]"},
      {Expression::floating(0.5), "0.5"},
      {call("f", {sym("x"), sym("y")}), "f[x, y]"},
      {call("g", {}), "g"},
      {Expression::constant(MathConstant::GoldenRatio), "GoldenRatio"},
      {Expression::set({}), "{}"},
      {Expression::set({num(1), num(2)}), "{1, 2}"},
      {Expression::complex(num(1), num(2)), "Complex[1, 2]"},
      {Expression::relation(sym("x"), num(2), RelationType::Equal), "Equal[x, 2]"},
      {Expression::relation(sym("x"), num(2), RelationType::NotEqual), "Unequal[x, 2]"},
      {Expression::relation(sym("x"), num(2), RelationType::Approximate), "TildeEqual[x, 2]"},
      {Expression::piecewise(pw), "Piecewise[{x, 0}, {Greater[x, 0], True}]"},
      {Expression::derivative(f, Symbol("x"), 1), "D[f, x]"},
      {Expression::derivative(f, Symbol("x"), 2), "D[f, {x, 2}]"},
      {Expression::integral(f, Symbol("x")), "Integrate[f, x]"},
      {Expression::definite_integral(f, Symbol("x"), num(0), num(1)), "Integrate[f, {x, 0, 1}]"},
      {limit(f, "x", num(0), LimitDirection::Right), "Limit[f, x -> 0]"},
      {Expression::calculus(SumForm{sym("i"), Symbol("i"), num(1), sym("n")}), "Sum[i, {i, 1, n}]"},
      {Expression::calculus(ProductForm{sym("i"), Symbol("i"), num(1), sym("n")}), "Product[i, {i, 1, n}]"},
      {Expression::method_call(sym("v"), "norm", {}), "v.norm[]"},
      {Expression::matrix(Matrix(IdentityMatrixData{2})), "matrix"},
      {Expression::interval(num(0), num(1), true, true), "interval"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(wolfram(input), expected) << input.fmt_debug();
}

TEST(Wolfram, HeadsComeFromTheRegistry) {
  const Expression e = call("sin", {sym("x")});
  // The expected head is looked up rather than written out, so the check follows the name table.
  // If there is no entry, the function's own name must be used, as the unregistered name below
  // shows.
  const std::optional<std::string> head = wolfram_name_of("sin");
  EXPECT_EQ(wolfram(e), (head ? *head : std::string("sin")) + "[x]");
  EXPECT_EQ(wolfram(call("not_a_registered_name", {sym("x")})), "not_a_registered_name[x]");
}

TEST(Wolfram, ArgumentsCountTwoLevels) {
  // Each nested call uses two levels, so 500 calls reach 1000, which is still allowed. One more
  // call reaches 1002, and the error reports that depth, not the number of calls.
  EXPECT_TRUE(to_wolfram_with_depth(nested_calls(500), {}, 0));
  EXPECT_EQ(to_wolfram_with_depth(nested_calls(501), {}, 0).error(),
            FormattingError::recursion_limit_exceeded(1002, 1000));
  // The largest 64-bit depth must be refused as it stands. Adding 1 to it before the comparison
  // would wrap to 0 and let it pass.
  EXPECT_EQ(to_wolfram_with_depth(sym("x"), {}, UINT64_MAX).error().fmt_debug(),
            "RecursionLimitExceeded { depth: 18446744073709551615, limit: 1000 }");
  // The limit applies to nesting only, so a flat set of 10001 elements must succeed.
  std::vector<Expression> elements(10001, num(1));
  EXPECT_TRUE(to_wolfram_with_depth(Expression::set(elements), {}, 0));
}

}  // namespace
