// Simplification on background workers and on the calling thread at the
// same time, over trees that share their parts. Run under ThreadSanitizer
// by `npm run test:sanitize`.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "performance/background_compute.hpp"
#include "simplify/expand/univariate_terms.hpp"
#include "shared/eventually.hpp"

namespace quorvane {
namespace {

// Sums and products of powers over a few symbols, built raw so that every
// simplification has work to do; neighbouring trees share subtrees.
std::vector<Expression> shared_trees(int count) {
  const Expression x = Expression::symbol("x"), y = Expression::symbol("y");
  std::vector<Expression> trees{x, y};
  for (int i = 0; trees.size() < static_cast<std::size_t>(count); ++i) {
    const Expression& a = trees[trees.size() - 1];
    const Expression& b = trees[trees.size() - 2];
    const Expression n = Expression::integer(i % 5 + 1);
    trees.push_back(i % 2 ? Expression::raw_add({a, Expression::raw_pow(b, n), n})
                          : Expression::raw_mul({Expression::raw_add({a, n}), b}));
    if (trees.back().depth() > 6) trees.push_back(Expression::raw_add({x, n, y}));
  }
  return trees;
}

TEST(SharedTrees, WorkersAndTheCallerSimplifyTheSameTreesTogether) {
  const std::vector<Expression> trees = shared_trees(400);
  BackgroundCompute first, second;
  for (const Expression& tree : trees) {
    first.submit_task(tree, {2}, 0.0);
    second.submit_task(tree, {3}, 0.0);
  }
  for (const Expression& tree : trees) (void)tree.simplify();
  test_support::eventually([&] {
    return first.get_statistics().stored_results == trees.size() && second.get_statistics().stored_results == trees.size();
  });
  ASSERT_EQ(first.get_statistics().stored_results, trees.size());
  for (std::uint64_t id = 1; id <= trees.size(); ++id)
    EXPECT_EQ(first.get_result(id)->simplified_result, second.get_result(id)->simplified_result);
}

// One sum held as its coefficients, whose terms several threads ask for at
// once: each builds the list, one publishes it, and all read that one.
TEST(SharedTrees, ThreadsBuildTheTermsOfOneHeldSumTogether) {
  for (int round = 0; round < 50; ++round) {
    UnivariateTerms terms;
    for (std::uint32_t k = 0; k <= 120; k += 1 + k % 3) terms.emplace_back(k, mpz_class(round + 1) * k - 60);
    std::erase_if(terms, [](const auto& t) { return sgn(t.second) == 0; });
    const Expression sum = univariate_tree(Symbol("x"), terms);
    constexpr int kThreads = 6;
    std::atomic<int> ready{0};
    std::vector<const Expression*> seen(kThreads);
    std::vector<std::string> texts(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        ready.fetch_add(1);
        while (ready.load() < kThreads) {
        }
        seen[t] = sum.operands().data();
        texts[t] = sum.fmt_debug();
      });
    for (std::thread& t : threads) t.join();
    for (int t = 1; t < kThreads; ++t) {
      EXPECT_EQ(seen[t], seen[0]);
      EXPECT_EQ(texts[t], texts[0]);
    }
    EXPECT_EQ(sum.operands().size(), terms.size());
  }
}

}  // namespace
}  // namespace quorvane
