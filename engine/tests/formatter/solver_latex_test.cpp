/*
 * Checks the exact LaTeX strings that solver_to_latex gives for single nodes, and that deep
 * nesting does not stop it. The table shows the split between the top node, written in LaTeX, and
 * the parts below it, written in display text. The function returns a plain string, so kinds it
 * does not render show up as "\text{unknown}" instead of an error.
 */
#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "formatter/solver_latex.hpp"
#include "core/matrix.hpp"

using namespace quorvane;
using namespace quorvane::test;

namespace {

TEST(SolverLaTeX, TopNodeInLaTeXPartsInDisplayText) {
  const Expression x = sym("x");
  // The type is unnamed because only this table uses it; each row pairs an input with its full
  // expected text.
  const struct {
    Expression input;
    const char* expected;
  } cases[] = {
      {x, "x"},
      {Expression::symbol(Symbol::matrix("A")), "A"},
      {num(-7), "-7"},
      {Expression::rational(1, 2), "1/2"},
      {Expression::floating(0.1), "0.1"},
      {Expression::big_integer(mpz_class(1) << 70), "1180591620717411303424"},
      // A part that is a number shows its plain display text; deeper parts
      // keep the expression display text (numbers in their debug form, no
      // parentheses).
      {raw_pow(x, num(2)), "x^{2}"},
      {raw_add({x, negated(sym("y")), num(1)}), "x + Integer(-1) * y + 1"},
      {raw_mul({num(2), raw_add({x, num(1)})}), "2 \\cdot x + Integer(1)"},
      {call("sin", {x}), "\\sin(x)"},
      {call("f", {x, raw_pow(sym("y"), num(2))}), "\\f(x, y^Integer(2))"},
      {call("g", {}), "\\g()"},
      {raw_add({}), ""},
      {raw_mul({}), ""},
      {Expression::pi(), "\\text{unknown}"},
      {Expression::relation(x, num(1), RelationType::Equal), "\\text{unknown}"},
      {Expression::matrix(Matrix(IdentityMatrixData{2})), "\\text{unknown}"},
      {Expression::complex(num(1), num(2)), "\\text{unknown}"},
      {Expression::integral(x, Symbol("x")), "\\text{unknown}"},
  };
  for (const auto& c : cases) EXPECT_EQ(solver_to_latex(c.input), c.expected) << c.input.fmt_debug();
}

TEST(SolverLaTeX, DeepPartsNeedNoLimit) {
  // The outer "\g(" and ")" take 4 characters and each nested level 3, a one-letter name and its
  // two parentheses. That leaves 1 for the innermost argument, so the total is 60005.
  EXPECT_EQ(solver_to_latex(call("g", {nested_calls(20000)})).size(), 20000 * 3 + 5);
}

}  // namespace
