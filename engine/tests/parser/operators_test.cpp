/*
 * Checks how operators bind and group by parsing short texts and comparing each result with an
 * expression built by hand. The texts go through parsed(), which inserts no multiplication signs,
 * so each product here has its operator written out. Taken together the expected values form a
 * ladder from tightest to loosest: factorial and logical negation, powers, unary minus, products,
 * sums, arrows, relations. The checks are non-fatal and print the text they failed on, so one
 * wrong case does not hide those after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse_helpers.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using test_support::a, test_support::b, test_support::c, test_support::x, test_support::y, test_support::z;

// A leading minus takes the whole power to its right, so -2^2 is -(2^2) while (-x)^2 needs its
// parentheses. In an exponent the minus may stand directly after ^, and it again covers the power
// that follows: x^-y^z is x^(-(y^z)). Powers group to the right, so a^b^c is a^(b^c).
TEST(Operators, PrefixMinusBindsLooserThanPowers) {
  expect_all({
      {"-x^2", Expression::neg(Expression::pow(x, num(2)))},
      {"-2^2", Expression::neg(Expression::pow(num(2), num(2)))},
      {"-x²", Expression::neg(Expression::pow(x, num(2)))},
      {"2^-3", Expression::pow(num(2), Expression::neg(num(3)))},
      {"x^-2", Expression::pow(x, Expression::neg(num(2)))},
      {"x^-y^z", Expression::pow(x, Expression::neg(Expression::pow(y, z)))},
      {"a^b^c", Expression::pow(a, Expression::pow(b, c))},
      {"--x", Expression::neg(Expression::neg(x))},
      {"a * -b", Expression::mul({a, Expression::neg(b)})},
      {"-a * b", Expression::mul({Expression::neg(a), b})},
      {"a - -b", Expression::sub(a, Expression::neg(b))},
      {"(-x)^2", Expression::pow(Expression::neg(x), num(2))},
  });
}

// Unlike minus, ¬ binds tighter than ^: ¬x^y is (¬x)^y, and in ¬-x^y it takes just -x before the
// power applies. Factorial also comes before the power on either side, so x^2! is x^(2!). Two
// marks make one double factorial even with a blank between them, and a further factorial needs
// parentheses, as in (x!!)!. A superscript raises the atom beside it, which turns x^2² into
// x^(2^2).
TEST(Operators, PostfixAndLogicalNegationBindToTheAtom) {
  expect_all({
      {"-x!", Expression::neg(call("factorial", {x}))},
      {"x!^2", Expression::pow(call("factorial", {x}), num(2))},
      {"x^2!", Expression::pow(x, call("factorial", {num(2)}))},
      {"x!!", call("double_factorial", {x})},
      {"x! !", call("double_factorial", {x})},
      {"(x!!)!", call("factorial", {call("double_factorial", {x})})},
      {"2!", call("factorial", {num(2)})},
      {"x!²", Expression::pow(call("factorial", {x}), num(2))},
      {"¬x^y", Expression::pow(call("not", {x}), y)},
      {"¬¬x", call("not", {call("not", {x})})},
      {"\\lnot x", call("not", {x})},
      {"¬-x", call("not", {Expression::neg(x)})},
      {"\\lnot --x", call("not", {Expression::neg(Expression::neg(x))})},
      {"¬-x^y", Expression::pow(call("not", {Expression::neg(x)}), y)},
      {"-¬x", Expression::neg(call("not", {x}))},
      {"x^2²", Expression::pow(x, Expression::pow(num(2), num(2)))},
      {"x⁰", Expression::pow(x, num(0))},
      {"xⁱ", Expression::pow(x, sym("i"))},
      {"xⁿ", Expression::pow(x, sym("n"))},
  });
}

// Subtraction and division group to the left: a - b - c is (a - b) - c. The cases for 1 / 2 and a
// / b also fix the form of a quotient, which must equal a product with the divisor raised to -1.
// The signs ± and ∓ group like sums but give named calls, even between two numbers as in 1 ± 1.
TEST(Operators, AdditiveAndMultiplicativeGroupLeft) {
  expect_all({
      {"x+1", Expression::add({x, num(1)})},
      {"a - b - c", Expression::sub(Expression::sub(a, b), c)},
      {"a / b / c", Expression::div(Expression::div(a, b), c)},
      {"1 / 2", Expression::mul({num(1), Expression::pow(num(2), num(-1))})},
      {"a / b", Expression::mul({a, Expression::pow(b, Expression::integer(-1))})},
      {"a ÷ b", Expression::div(a, b)},
      {"a \\div b", Expression::div(a, b)},
      {"a · b", Expression::mul({a, b})},
      {"a ⋅ b", Expression::mul({a, b})},
      {"a \\cdot b", Expression::mul({a, b})},
      {"a × b", Expression::mul({a, b})},
      {"a ∗ b", Expression::mul({a, b})},
      {"a \\star b", Expression::mul({a, b})},
      {"a + b * c", Expression::add({a, Expression::mul({b, c})})},
      {"a ± b", call("plus_minus", {a, b})},
      {"a \\pm b", call("plus_minus", {a, b})},
      {"x ± y ± z", call("plus_minus", {call("plus_minus", {x, y}), z})},
      {"a ∓ b", call("minus_plus", {a, b})},
      {"1 ± 1", call("plus_minus", {num(1), num(1)})},
  });
}

TEST(Operators, NamedInfixOperators) {
  // Pairs each spelling with the function name its call must carry; a symbol and its LaTeX command
  // share one name. Similar-looking dots differ: ∙ gives dot_product here, while · and ⋅ in the
  // test above are plain multiplication.
  const std::vector<std::pair<std::string, std::string>> named = {
      {"∘", "compose"},        {"\\circ", "compose"},        {"∙", "dot_product"},     {"\\bullet", "dot_product"},
      {"⊗", "tensor_product"}, {"\\otimes", "tensor_product"}, {"⊕", "direct_sum"},     {"⊖", "symmetric_difference"},
      {"⊘", "oslash"},         {"\\oslash", "oslash"},       {"⊙", "odot"},            {"\\odot", "odot"},
      {"∧", "wedge_product"},  {"\\wedge", "wedge_product"}, {"∨", "join"},            {"\\vee", "join"},
      {"∩", "intersection"},   {"\\cap", "intersection"},    {"∪", "union"},           {"\\cup", "union"},
      {"\\bmod", "mod"},
  };
  // The blanks around the operator keep a command such as \circ from running into the operand b.
  for (const auto& [op, name] : named) EXPECT_EQ(parsed("a " + op + " b"), call(name, {a, b})) << op;
}

// An arrow waits for the sums on both sides, so x -> 0 + 1 approaches the sum 0 + 1 rather than
// adding 1 to an arrow. A relation in turn waits for the arrow: a < b -> c compares a with b -> c.
// Repeated arrows group to the left.
TEST(Operators, ArrowsBindBetweenSumsAndRelations) {
  expect_all({
      {"x -> 0", call("approaches", {x, num(0)})},
      {"x → 0", call("approaches", {x, num(0)})},
      {"x \\to 0", call("approaches", {x, num(0)})},
      {"x \\rightarrow 0", call("approaches", {x, num(0)})},
      {"x ↦ x^2", call("maps_to", {x, Expression::pow(x, num(2))})},
      {"a \\leftarrow b", call("left_arrow", {a, b})},
      {"a ← b", call("left_arrow", {a, b})},
      {"a \\leftrightarrow b", call("bidirectional", {a, b})},
      {"a ↔ b", call("bidirectional", {a, b})},
      {"x -> 0 + 1", call("approaches", {x, Expression::add({num(0), num(1)})})},
      {"a -> b -> c", call("approaches", {call("approaches", {a, b}), c})},
      {"a < b -> c", Expression::relation(a, call("approaches", {b, c}), RelationType::Less)},
  });
}

TEST(Operators, Relations) {
  // Several spellings share one type: =, ==, ≡ and \equiv all give Equal, whereas ≈, ∼ and ≅ keep
  // types of their own.
  const std::vector<std::pair<std::string, RelationType>> relations = {
      {"=", RelationType::Equal},          {"==", RelationType::Equal},          {"!=", RelationType::NotEqual},
      {"<", RelationType::Less},           {"<=", RelationType::LessEqual},      {">", RelationType::Greater},
      {">=", RelationType::GreaterEqual},  {"≠", RelationType::NotEqual},        {"≤", RelationType::LessEqual},
      {"≥", RelationType::GreaterEqual},   {"≡", RelationType::Equal},           {"≈", RelationType::Approximate},
      {"∼", RelationType::Similar},        {"∝", RelationType::Proportional},    {"≅", RelationType::Congruent},
      {"\\neq", RelationType::NotEqual},   {"\\leq", RelationType::LessEqual},   {"\\geq", RelationType::GreaterEqual},
      {"\\equiv", RelationType::Equal},    {"\\approx", RelationType::Approximate}, {"\\sim", RelationType::Similar},
      {"\\propto", RelationType::Proportional},
  };
  for (const auto& [op, type] : relations) EXPECT_EQ(parsed("a " + op + " b"), Expression::relation(a, b, type)) << op;
  // Relations do not chain, so one used as an operand needs parentheses, as in (a = b) = c. In
  // x!!=y the second mark belongs to !=, which leaves a single factorial on x instead of a double
  // factorial followed by =.
  expect_all({
      {"(a = b) = c", Expression::relation(Expression::relation(a, b, RelationType::Equal), c, RelationType::Equal)},
      {"x!=y", Expression::relation(x, y, RelationType::NotEqual)},
      {"x!!=y", Expression::relation(call("factorial", {x}), y, RelationType::NotEqual)},
      {"x! = y", Expression::relation(call("factorial", {x}), y, RelationType::Equal)},
  });
}

}  // namespace
