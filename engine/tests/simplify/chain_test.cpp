// Sum and product chains against the canonical constructors they stand in
// for: after every operand the chain must hold exactly the expression that
// Expression::add (or mul) of the previous result and the operand gives.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "builders.hpp"
#include "random_operands.hpp"
#include "simplify/product_chain.hpp"
#include "simplify/sum_chain.hpp"

namespace quorvane::testing {
namespace {

bool same_result(const Expression& chain, const Expression& reference) {
  return same_tree(chain, reference) && chain.fmt_debug() == reference.fmt_debug() && chain.depth() == reference.depth();
}

// Runs chains of random operands through Chain::step and through the
// canonical constructor, comparing after every operand; returns how many
// steps were taken in the fast form.
template <class Chain, class Step, class Reference>
int run_chains(std::uint32_t seed, int chains, std::size_t fast_from, Step step, Reference reference) {
  OperandSource source(seed);
  std::mt19937 lengths(seed);
  int fast_steps = 0;
  for (int c = 0; c < chains; ++c) {
    Expression expected = source.next();
    Chain chain(expected, fast_from);
    const int length = 2 + static_cast<int>(lengths() % 40);
    for (int i = 1; i < length; ++i) {
      const Expression operand = source.next();
      fast_steps += chain.in_fast_form();
      step(chain, operand);
      expected = reference(expected, operand);
      const Expression got = chain.value();
      if (!same_result(got, expected)) {
        ADD_FAILURE() << "chain " << c << " step " << i << " operand " << operand.fmt_debug() << "\n  chain:    "
                      << got.fmt_debug() << "\n  expected: " << expected.fmt_debug();
        return fast_steps;
      }
      if (chain.depth() < expected.depth()) {
        ADD_FAILURE() << "chain " << c << " step " << i << ": depth bound below the depth";
        return fast_steps;
      }
    }
  }
  return fast_steps;
}

TEST(SumChain, EqualsTheCanonicalSumAfterEveryTerm) {
  for (std::size_t fast_from : {2, 8}) {
    const int fast = run_chains<SumChain>(
        11 + fast_from, 2000, fast_from, [](SumChain& c, const Expression& t) { c.add(t); },
        [](const Expression& s, const Expression& t) { return Expression::add(s, t); });
    EXPECT_GT(fast, 8000) << "too few fast steps to test them";
  }
}

TEST(ProductChain, EqualsTheCanonicalProductAfterEveryFactor) {
  for (std::size_t fast_from : {2, 8}) {
    const int fast = run_chains<ProductChain>(
        23 + fast_from, 2000, fast_from, [](ProductChain& c, const Expression& f) { c.multiply(f); },
        [](const Expression& p, const Expression& f) { return Expression::mul(p, f); });
    EXPECT_GT(fast, 4000) << "too few fast steps to test them";
  }
}

}  // namespace
}  // namespace quorvane::testing
