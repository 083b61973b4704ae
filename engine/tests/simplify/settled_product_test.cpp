// Products the canonical constructor marks as their own simplification are
// not simplified again when a sum takes them in. That is sound only while
// simplifying such a product once more gives exactly the same tree: checked
// here for random products, for sums built on them, and for every product
// in the shared formulas as parsed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "builders.hpp"
#include "parser/parser.hpp"
#include "random_operands.hpp"

namespace quorvane::testing {
namespace {

// The same node kind and operands, as a fresh node that carries no mark.
Expression unmarked_copy(const Expression& product) {
  return rmul({product.operands().begin(), product.operands().end()});
}

// Every marked product in the tree simplifies again to itself; returns how
// many were checked.
int check_marked_products(const Expression& e) {
  int checked = 0;
  if (e.is_mul() && e.known_simplified()) {
    const Expression again = unmarked_copy(e).simplify();
    EXPECT_TRUE(same_tree(again, e)) << e.fmt_debug() << "\n  simplifies again to " << again.fmt_debug();
    ++checked;
  }
  if (e.is_add() || e.is_mul())
    for (const Expression& o : e.operands()) checked += check_marked_products(o);
  else if (e.is_pow())
    checked += check_marked_products(e.base()) + check_marked_products(e.exponent());
  else if (e.is(ExprKind::Function))
    for (const Expression& a : e.function_args()) checked += check_marked_products(a);
  return checked;
}

TEST(SettledProduct, SimplifiesAgainToItself) {
  OperandSource source(71);
  std::mt19937 sizes(71);
  int checked = 0;
  for (int n = 0; n < 20000; ++n) {
    std::vector<Expression> factors;
    for (std::size_t k = 0, count = 2 + sizes() % 4; k < count; ++k) factors.push_back(source.next());
    checked += check_marked_products(Expression::mul(std::move(factors)));
  }
  EXPECT_GT(checked, 5000) << "too few marked products to test them";
}

// A sum of marked products equals the sum of the same products unmarked,
// which the sum simplifies again.
TEST(SettledProduct, SumsEqualSumsOfUnmarkedCopies) {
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

TEST(SettledProduct, SharedFormulasKeepTheirTrees) {
  std::ifstream in("/work/shared/bench-data/formulas.txt");
  if (!in) in.open("../shared/bench-data/formulas.txt");
  if (!in) GTEST_SKIP() << "shared formulas not found";
  const Parser parser;
  int checked = 0;
  for (std::string line; std::getline(in, line);) {
    auto parsed = parser.parse(line);
    if (parsed.ok()) checked += check_marked_products(parsed.value());
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace quorvane::testing
