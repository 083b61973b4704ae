// Payload memory that moves between threads: trees built on one thread and
// dropped on another, and trees dropped after a thread's own pool cache has
// been handed back. Run under ThreadSanitizer by `npm run test:sanitize`.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/expression.hpp"
#include "core/payload_pool.hpp"

namespace quorvane {
namespace {

// A tree of every pooled payload size: lists, powers, calls, big numbers.
Expression sample_tree(int seed) {
  const Expression x = Expression::symbol("x");
  const Expression big = Expression::big_integer(mpz_class(seed + 1) << 80);
  const Expression third = Expression::rational(seed, 3);
  Expression tree = Expression::raw_add({x, big, third});
  for (int i = 0; i < 20; ++i) {
    tree = i % 3 == 0 ? Expression::raw_pow(tree, Expression::integer(i))
         : i % 3 == 1 ? Expression::function("f", {tree, big})
                      : Expression::raw_mul({third, tree, x});
  }
  return tree;
}

TEST(PayloadPool, TreesBuiltOnWorkersAreDroppedByTheCaller) {
  const std::string expected = sample_tree(7).fmt_debug();
  for (int round = 0; round < 20; ++round) {
    std::vector<std::vector<Expression>> built(4);
    std::vector<std::thread> workers;
    for (auto& trees : built)
      workers.emplace_back([&trees] {
        for (int i = 0; i < 100; ++i) trees.push_back(sample_tree(7));
      });
    for (auto& worker : workers) worker.join();
    // The caller builds from the blocks the workers' trees hand back.
    for (auto& trees : built) {
      for (const Expression& tree : trees) ASSERT_EQ(tree.fmt_debug(), expected);
      trees.clear();
    }
    EXPECT_EQ(sample_tree(7).fmt_debug(), expected);
  }
}

TEST(PayloadPool, TreesDroppedDuringThreadExitAfterItsCacheRetired) {
  struct Holder {
    std::vector<Expression> trees;
  };
  std::string seen;
  std::thread([&seen] {
    // Constructed before the pool's first use on this thread, so destroyed
    // after the pool's cache of the thread has been handed back.
    thread_local Holder holder;
    for (int i = 0; i < 50; ++i) holder.trees.push_back(sample_tree(i));
    seen = holder.trees.back().fmt_debug();
  }).join();
  EXPECT_EQ(seen, sample_tree(49).fmt_debug());
}

TEST(PayloadPool, BlocksOfEverySizeAreDistinctAndKeepTheirBytes) {
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([t] {
      std::vector<std::pair<unsigned char*, std::size_t>> blocks;
      for (int round = 0; round < 3; ++round) {
        for (std::size_t size = 1; size <= 200; ++size)
          for (int copy = 0; copy < 4; ++copy) {
            auto* block = static_cast<unsigned char*>(detail::pool_allocate(size));
            std::memset(block, static_cast<int>((size + copy + t) & 0xff), size);
            blocks.emplace_back(block, size);
          }
        for (std::size_t i = 0; i < blocks.size(); ++i) {
          const auto [block, size] = blocks[i];
          const auto fill = static_cast<unsigned char>((size + i % 4 + t) & 0xff);
          for (std::size_t b = 0; b < size; ++b) ASSERT_EQ(block[b], fill);
          detail::pool_deallocate(block, size);
        }
        blocks.clear();
      }
    });
  for (auto& worker : workers) worker.join();
}

}  // namespace
}  // namespace quorvane
