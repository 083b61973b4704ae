/*
 * Pins the display text of expressions, which is looser than the debug text: operators are infix,
 * but no parentheses are added, so the text does not always show how the tree is grouped. Most
 * cases sit in one table built with raw constructors, which keep shapes that simplification could
 * change. Two further tests cover nodes that fall back to debug text, appending to an existing
 * string, and very deep trees.
 */
#include <gtest/gtest.h>

#include "core/display.hpp"
#include "core/expression_data.hpp"
#include "core/matrix.hpp"
#include "shared/builders.hpp"

using namespace quorvane;

namespace {

using test_support::sym;
using test_support::num;
// The -1 has to come first and the product stays raw; this is the shape that a sum prints as a
// minus sign. Alone, the same product prints as Integer(-1) * x.
Expression neg(Expression e) { return Expression::raw_mul({num(-1), std::move(e)}); }
// A power of -1 prints as a division only as the second of exactly two factors: x and inv(y) give
// x / y, but a third factor or the reverse order leaves ^Integer(-1).
Expression inv(Expression e) { return Expression::raw_pow(std::move(e), num(-1)); }

// The label is printed on failure, since many expected texts look alike.
struct DisplayCase {
  const char* label;
  Expression e;
  std::string text;
};

TEST(DisplayText, RendersEveryShapeWithoutParentheses) {
  const Expression x = sym("x"), y = sym("y"), a = sym("a"), b = sym("b");
  const DisplayCase cases[] = {
      {"empty sum", Expression::raw_add({}), "0"},
      {"empty product", Expression::raw_mul({}), "1"},
      {"empty set", Expression::set({}), "{}"},
      {"call without arguments", Expression::function("f", {}), "f()"},
      {"numbers in debug form", Expression::raw_add({x, num(1)}), "x + Integer(1)"},
      {"rational", Expression::rational(1, 2), "Rational(Ratio { numer: 1, denom: 2 })"},
      {"later negated term", Expression::raw_add({x, neg(y)}), "x - y"},
      {"first negated term", Expression::raw_add({neg(x), y}), "-x + y"},
      {"negated sum has no parentheses", Expression::raw_add({x, neg(Expression::raw_add({a, b}))}), "x - a + b"},
      {"only -1 counts as negation", Expression::raw_add({x, Expression::raw_mul({num(-2), y})}),
       "x + Integer(-2) * y"},
      {"negative number term", Expression::raw_add({x, num(-3)}), "x + Integer(-3)"},
      {"float near -1 negates", Expression::raw_add({y, Expression::raw_mul({Expression::floating(-1.0 + 1e-11), x})}),
       "y - x"},
      {"product -1 alone", neg(x), "Integer(-1) * x"},
      {"quotient", Expression::raw_mul({x, inv(y)}), "x / y"},
      {"quotient of a sum", Expression::raw_mul({x, inv(Expression::raw_add({a, b}))}), "x / a + b"},
      {"three factors", Expression::raw_mul({x, y, inv(sym("z"))}), "x * y * z^Integer(-1)"},
      {"inverse first", Expression::raw_mul({inv(y), x}), "y^Integer(-1) * x"},
      {"power of a sum", Expression::raw_pow(Expression::raw_add({x, num(1)}), num(2)),
       "x + Integer(1)^Integer(2)"},
      {"complex", Expression::complex(num(1), num(-2)), "Integer(1) + Integer(-2)i"},
      {"relation", Expression::relation(x, y, RelationType::LessEqual), "x ≤ y"},
      {"similar", Expression::relation(x, y, RelationType::Similar), "x ∼ y"},
      {"constant", Expression::pi(), "Pi"},
      {"set", Expression::set({x, Expression::e()}), "{x, E}"},
      {"call", Expression::function("f", {x, y}), "f(x, y)"},
      {"method without arguments", Expression::method_call(sym("M"), "transpose", {}), "M.transpose()"},
      {"method with arguments", Expression::method_call(sym("M"), "transpose", {a, b}), "M.transpose(a, b)"},
      {"identity", Expression::matrix(Matrix(IdentityMatrixData{2})),
       "[[Integer(1), Integer(0)], [Integer(0), Integer(1)]]"},
      {"dense without rows", Expression::matrix(Matrix::dense({})), "[]"},
      {"zero with no columns", Expression::matrix(Matrix(ZeroMatrixData{2, 0})), "[[], []]"},
  };
  for (const auto& c : cases) EXPECT_EQ(display_text(c.e), c.text) << c.label;
}

// Intervals and piecewise nodes have no display form of their own, so they are compared with
// fmt_debug instead of a copied literal. The last check shows that fmt_display appends and keeps
// what the string already holds.
TEST(DisplayText, DebugTextNodesAndAppending) {
  const Expression interval = Expression::interval(num(0), num(1), true, false);
  EXPECT_EQ(display_text(interval), interval.fmt_debug());
  const Expression piecewise = Expression::piecewise({{{sym("x"), sym("c")}}, std::nullopt});
  EXPECT_EQ(display_text(piecewise), piecewise.fmt_debug());
  std::string out = "value: ";
  fmt_display(sym("x"), out);
  EXPECT_EQ(out, "value: x");
}

TEST(DisplayText, DeepTreeDoesNotExhaustTheStack) {
  Expression e = sym("x");
  for (int i = 0; i < 100000; ++i) e = Expression::raw_pow(std::move(e), num(2));
  // Each level adds the 11 characters of ^Integer(2) after the single x, so the expected length is
  // 1,100,001. Building, printing and destroying the tree must all avoid one stack frame per
  // level.
  EXPECT_EQ(display_text(e).size(), 1 + 100000 * std::string("^Integer(2)").size());
}

}  // namespace
