/*
 * Checks substitute, which replaces symbols by the expressions a VariableMap holds for their
 * names. Sums, products and powers are rebuilt through the canonical constructors, whereas
 * functions, sets, relations and similar nodes only get new children. Calculus forms have their
 * body and bounds substituted, but the variable they run over stays in place.
 */
#include <gtest/gtest.h>

#include "core/evaluation/substitution.hpp"
#include "core/expression_data.hpp"
#include "shared/expression_printer.hpp"
#include "core/matrix.hpp"
#include "shared/builders.hpp"

using namespace quorvane;

namespace {

using test_support::sym;
using test_support::num;

// Spells out the entry type so that the tests can pass nested braces directly.
VariableMap map_of(std::initializer_list<std::pair<const std::string, Expression>> entries) { return VariableMap(entries); }

TEST(Substitution, RebuildsSumsProductsAndPowersCanonically) {
  const Expression x = sym("x"), y = sym("y"), a = sym("a"), b = sym("b");
  // The replaced sum is folded on rebuilding: 2 + 1 has to equal what add makes of it.
  EXPECT_EQ(substitute(Expression::raw_add({x, num(1)}), map_of({{"x", num(2)}})),
            Expression::add({num(2), num(1)}));
  EXPECT_EQ(substitute(Expression::raw_pow(x, num(2)), map_of({{"x", Expression::raw_add({a, b})}})),
            Expression::pow(Expression::raw_add({a, b}), num(2)));
  // Simultaneous: the mapped values are not substituted again.
  EXPECT_EQ(substitute(Expression::raw_mul({x, y}), map_of({{"x", y}, {"y", x}})), Expression::mul({y, x}));
}

TEST(Substitution, OtherNodesAreRebuiltRaw) {
  const Expression x = sym("x"), y = sym("y");
  const VariableMap x_is_0 = map_of({{"x", num(0)}});
  // The call is not evaluated: the result is sin(0), not 0.
  EXPECT_EQ(substitute(Expression::function("sin", {x}), x_is_0), Expression::function("sin", {num(0)}));
  const Expression m = Expression::matrix({{x}});
  // Substitution does not enter matrix elements, so the x inside remains.
  EXPECT_EQ(substitute(m, map_of({{"x", num(1)}})), m);
  // Lookup goes by name, so a matrix symbol called x is replaced by the entry for x too.
  EXPECT_EQ(substitute(Expression::symbol(Symbol::matrix("x")), x_is_0), num(0));
  EXPECT_EQ(substitute(Expression::relation(x, y, RelationType::Less), map_of({{"x", num(1)}})),
            Expression::relation(num(1), y, RelationType::Less));
  EXPECT_EQ(substitute(Expression::set({x, y}), x_is_0), Expression::set({num(0), y}));
  EXPECT_EQ(substitute(Expression::complex(x, y), x_is_0), Expression::complex(num(0), y));
  EXPECT_EQ(substitute(Expression::interval(x, y, true, false), x_is_0), Expression::interval(num(0), y, true, false));
  EXPECT_EQ(substitute(Expression::method_call(x, "det", {x}), x_is_0), Expression::method_call(num(0), "det", {num(0)}));
  EXPECT_EQ(substitute(Expression::piecewise({{{x, x}}, x}), x_is_0),
            Expression::piecewise({{{num(0), num(0)}}, num(0)}));
  // With an empty map the raw sum x + x comes back as it was, not collected into 2 * x.
  const Expression unchanged = Expression::raw_add({x, x});
  EXPECT_EQ(substitute(unchanged, {}), unchanged);
}

TEST(Substitution, CalculusKeepsItsVariableButNotItsBody) {
  const Symbol k("k"), x("x");
  const Expression sum = Expression::calculus(SumForm{sym("k"), k, num(1), sym("n")});
  // The summation variable is not shielded inside the body: k becomes 2 there, while the form
  // still runs over k from 1 to n.
  EXPECT_EQ(substitute(sum, map_of({{"k", num(2)}})), Expression::calculus(SumForm{num(2), k, num(1), sym("n")}));
  EXPECT_EQ(substitute(sum, map_of({{"n", num(10)}})), Expression::calculus(SumForm{sym("k"), k, num(1), num(10)}));
  const Expression definite = Expression::definite_integral(sym("x"), x, num(0), sym("a"));
  // Only the upper bound contains a, so integrand, variable and lower bound must survive
  // unchanged.
  EXPECT_EQ(substitute(definite, map_of({{"a", num(1)}})), Expression::definite_integral(sym("x"), x, num(0), num(1)));
  const Expression indefinite = Expression::integral(sym("a"), x);
  EXPECT_EQ(substitute(indefinite, map_of({{"a", num(1)}})), Expression::integral(num(1), x));
  // The body changes from a to y, and the order 2 is carried over.
  EXPECT_EQ(substitute(Expression::derivative(sym("a"), x, 2), map_of({{"a", sym("y")}})),
            Expression::derivative(sym("y"), x, 2));
  EXPECT_EQ(substitute(Expression::limit(sym("x"), x, sym("a")), map_of({{"a", num(0)}})),
            Expression::limit(sym("x"), x, num(0)));
}

}  // namespace
