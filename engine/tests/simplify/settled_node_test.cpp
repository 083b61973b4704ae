// Sums, products and powers the canonical constructors mark as their own
// simplification are not simplified again when a sum or product takes them
// in. That is sound only while simplifying such a node once more gives
// exactly the same tree: checked here for random sums and products, for
// sums built on them, and for every such node in the sample formulas as
// parsed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builders.hpp"
#include "parser/parser.hpp"
#include "random_operands.hpp"
#include "shared/sample_formulas.hpp"

namespace quorvane::testing {
namespace {

// The same sum, product or power, as a fresh node that carries no mark.
Expression unmarked_copy(const Expression& e) {
  if (e.is_pow()) return raw_pow(e.base(), e.exponent());
  if (e.is_add()) return raw_add({e.operands().begin(), e.operands().end()});
  return raw_mul({e.operands().begin(), e.operands().end()});
}

// Every marked sum, product and power in the tree simplifies again to
// itself; returns how many were checked.
int check_marked_nodes(const Expression& e) {
  int checked = 0;
  if ((e.is_add() || e.is_mul() || e.is_pow()) && e.known_simplified()) {
    const Expression again = unmarked_copy(e).simplify();
    EXPECT_TRUE(same_tree(again, e)) << e.fmt_debug() << "\n  simplifies again to " << again.fmt_debug();
    ++checked;
  }
  if (e.is_add() || e.is_mul())
    for (const Expression& o : e.operands()) checked += check_marked_nodes(o);
  else if (e.is_pow())
    checked += check_marked_nodes(e.base()) + check_marked_nodes(e.exponent());
  else if (e.is(ExprKind::Function))
    for (const Expression& a : e.function_args()) checked += check_marked_nodes(a);
  return checked;
}

// `count` random operands; with `products`, about a third of them
// canonical products of two.
std::vector<Expression> draw(OperandSource& source, std::mt19937& rng, std::size_t count, bool products) {
  std::vector<Expression> out;
  for (std::size_t k = 0; k < count; ++k)
    out.push_back(products && rng() % 3 == 0 ? Expression::mul(source.next(), source.next()) : source.next());
  return out;
}

TEST(SettledNode, SimplifiesAgainToItself) {
  OperandSource source(71);
  std::mt19937 sizes(71);
  int checked = 0;
  for (int n = 0; n < 20000; ++n) checked += check_marked_nodes(Expression::mul(draw(source, sizes, 2 + sizes() % 4, false)));
  EXPECT_GT(checked, 5000) << "too few marked products to test them";
}

// Sums of random terms and of sums of them, so that marked sums also meet
// sums, products and calls that take them in; some are long enough to be
// merge sorted.
TEST(SettledNode, SumsSimplifyAgainToThemselves) {
  OperandSource source(97);
  std::mt19937 sizes(97);
  int marked_sums = 0;
  for (int n = 0; n < 20000; ++n) {
    const Expression sum = Expression::add(draw(source, sizes, n % 8 == 0 ? 18 + sizes() % 16 : 1 + sizes() % 5, true));
    marked_sums += sum.is_add() && sum.known_simplified();
    check_marked_nodes(sum);
    const Expression other = source.next();
    check_marked_nodes(Expression::mul(sum, other));
    check_marked_nodes(Expression::add(sum, Expression::mul(source.next(), sum)));
    check_marked_nodes(Expression::pow(sum, other));
    check_marked_nodes(Expression::function("f", {sum}).simplify());
  }
  EXPECT_GT(marked_sums, 4000) << "too few marked sums to test them";
}

// Sums whose terms are coefficients times products, c·(p·q), which the sum
// keeps as they are, and like terms among them that it gathers.
TEST(SettledNode, SumsOfCoefficientsTimesProductsSimplifyAgainToThemselves) {
  OperandSource source(113);
  std::mt19937 sizes(113);
  const Expression coefficients[] = {num(2), num(-1), num(-7), rat(1, 2), rat(-3, 4), num(1)};
  int marked_sums = 0;
  for (int n = 0; n < 5000; ++n) {
    std::vector<Expression> terms;
    for (std::size_t k = 0, count = 2 + sizes() % 12; k < count; ++k) {
      const Expression product = Expression::mul(source.next(), source.next());
      terms.push_back(Expression::mul(coefficients[sizes() % 6], product));
      if (sizes() % 4 == 0) terms.push_back(Expression::mul(coefficients[sizes() % 6], product));
    }
    const Expression sum = Expression::add(terms);
    marked_sums += sum.is_add() && sum.known_simplified();
    check_marked_nodes(sum);
    check_marked_nodes(Expression::add(sum, Expression::mul(num(3), sum)));
  }
  EXPECT_GT(marked_sums, 1000) << "too few marked sums to test them";
}

// A sum of marked products equals the sum of the same products unmarked,
// which the sum simplifies again.
TEST(SettledNode, SumsEqualSumsOfUnmarkedCopies) {
  OperandSource source(83);
  std::mt19937 sizes(83);
  int marked = 0;
  for (int n = 0; n < 5000; ++n) {
    std::vector<Expression> terms, copies;
    for (std::size_t k = 0, count = 2 + sizes() % 4; k < count; ++k) {
      const Expression p = Expression::mul(source.next(), source.next());
      const bool settled = p.is_mul() && p.known_simplified();
      marked += settled;
      terms.push_back(p);
      copies.push_back(settled ? unmarked_copy(p) : p);
    }
    const Expression sum = Expression::add(terms), reference = Expression::add(copies);
    EXPECT_TRUE(same_tree(sum, reference)) << sum.fmt_debug() << "\n  unmarked: " << reference.fmt_debug();
  }
  EXPECT_GT(marked, 2000) << "too few marked products to test them";
}

TEST(SettledNode, SampleFormulasKeepTheirTrees) {
  const std::vector<std::string> formulas = test_support::sample_formulas();
  const Parser parser;
  int checked = 0;
  for (const std::string& line : formulas) {
    auto parsed = parser.parse(line);
    if (parsed.ok()) checked += check_marked_nodes(parsed.value());
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace quorvane::testing
