// Long chains of "+", "-", "*" and "/" give exactly what the canonical
// constructors give when the chain is built one operand at a time from the
// left, whatever the operands.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "parse_helpers.hpp"

namespace quorvane::testing {
namespace {

const std::vector<std::string> kOperands = {
    "x",         "y",        "v1",       "v2",        "v10",      "2*x",         "3*x*y",    "x^2",
    "x^-1",      "2*x^2",    "(x + 1)",  "(a+b+c)",   "sin(x)^2", "cos(x)^2",    "0.5",      "1/2",
    "0",         "1",        "2.5*y",    "-x",        "f(x)",     "sqrt(x)^2",   "(2*(x+1))", "x*x",
    "0.00000000001", "99999999999999999999", "A",   "(x*y)^2",  "exp(ln(x))", "0.1*x",   "x/y",
};

std::string random_chain(std::mt19937& rng, const char* ops, std::vector<std::string>& operands, std::string& signs) {
  const int length = 2 + static_cast<int>(rng() % 30);
  std::string formula;
  for (int i = 0; i < length; ++i) {
    // Half the operands are distinct names, so the chains grow long.
    operands.push_back(rng() % 2 ? kOperands[rng() % kOperands.size()] : "w" + std::to_string(rng() % 50));
    if (i > 0) {
      signs += ops[rng() % 2];
      formula += ' ';
      formula += signs.back();
      formula += ' ';
    }
    formula += operands.back();
  }
  return formula;
}

TEST(OperatorChains, SumsAndDifferencesEqualTheStepwiseCanonicalSum) {
  std::mt19937 rng(7);
  for (int n = 0; n < 400; ++n) {
    std::vector<std::string> operands;
    std::string signs;
    const std::string formula = random_chain(rng, "+-", operands, signs);
    Expression expected = parsed(operands[0]);
    for (std::size_t i = 1; i < operands.size(); ++i) {
      const Expression operand = parsed(operands[i]);
      expected = signs[i - 1] == '+' ? Expression::add(expected, operand) : Expression::sub(expected, operand);
    }
    ASSERT_EQ(parsed(formula).fmt_debug(), expected.fmt_debug()) << formula;
  }
}

TEST(OperatorChains, ProductsAndQuotientsEqualTheStepwiseCanonicalProduct) {
  std::mt19937 rng(9);
  for (int n = 0; n < 400; ++n) {
    std::vector<std::string> operands;
    std::string signs;
    std::string formula = random_chain(rng, "*/", operands, signs);
    // Factors that are not single operands of "*" stand in parentheses.
    formula.clear();
    for (std::size_t i = 0; i < operands.size(); ++i) {
      if (i > 0) formula += signs[i - 1];
      formula += "(" + operands[i] + ")";
    }
    Expression expected = parsed(operands[0]);
    for (std::size_t i = 1; i < operands.size(); ++i) {
      const Expression operand = parsed(operands[i]);
      expected = signs[i - 1] == '*' ? Expression::mul(expected, operand) : Expression::div(expected, operand);
    }
    ASSERT_EQ(parsed(formula).fmt_debug(), expected.fmt_debug()) << formula;
  }
}

TEST(OperatorChains, ChainsNestInsideOtherForms) {
  // A chain ends where another form takes it as an operand.
  EXPECT_EQ(parsed("(a + b + c)*w").fmt_debug(),
            Expression::mul(Expression::add(Expression::add(sym("a"), sym("b")), sym("c")), sym("w")).fmt_debug());
  EXPECT_EQ(parsed("-(a*b*c) + f(a + b + c)").fmt_debug(),
            Expression::add(
                Expression::neg(Expression::mul(Expression::mul(sym("a"), sym("b")), sym("c"))),
                call("f", {Expression::add(Expression::add(sym("a"), sym("b")), sym("c"))}))
                .fmt_debug());
}

}  // namespace
}  // namespace quorvane::testing
