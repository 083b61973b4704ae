// The canonical constructors on growing inputs: sums of distinct monomials
// (in order and shuffled) and of like terms, products of many factors, and
// simplify of a random tree of about 10,000 nodes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/expression.hpp"

using namespace quorvane;

namespace {

const Expression kX = Expression::symbol("x");

void BM_SumOfDistinctMonomials(benchmark::State& state) {
  std::vector<Expression> terms;
  // Each exponent occurs once, so no two terms combine: for n = 3 the terms are 1·x^1, 2·x^2 and
  // 3·x^3. The list is built outside the timed loop and passed without a move, so each iteration
  // sums the full list.
  for (std::int64_t i = 1; i <= state.range(0); ++i)
    terms.push_back(Expression::raw_mul({Expression::integer(i), Expression::raw_pow(kX, Expression::integer(i))}));
  for (auto _ : state) benchmark::DoNotOptimize(Expression::add(terms));
  state.SetComplexityN(state.range(0));
}

// The monomials i·x^i, i = 1..n, in an order shuffled with a fixed seed:
// the sum sorts them back into the canonical order.
void BM_SumOfShuffledMonomials(benchmark::State& state) {
  std::vector<Expression> terms;
  for (std::int64_t i = 1; i <= state.range(0); ++i)
    terms.push_back(Expression::mul({Expression::integer(i), Expression::pow(kX, Expression::integer(i))}));
  // Shuffled once before timing, so every iteration sorts the same permutation.
  std::shuffle(terms.begin(), terms.end(), std::mt19937(7));
  for (auto _ : state) benchmark::DoNotOptimize(Expression::add(terms));
  state.SetComplexityN(state.range(0));
}

void BM_SumOfLikeTerms(benchmark::State& state) {
  std::vector<Expression> terms;
  // All terms share the base x, so the sum comes down to one coefficient: for n = 10 it is 55·x.
  for (std::int64_t i = 1; i <= state.range(0); ++i) terms.push_back(Expression::raw_mul({Expression::integer(i), kX}));
  for (auto _ : state) benchmark::DoNotOptimize(Expression::add(terms));
  state.SetComplexityN(state.range(0));
}

// A sum grown one term per call, as a loop over Expression::add builds it.
void BM_SumBuiltOneTermAtATime(benchmark::State& state) {
  for (auto _ : state) {
    // Starts again from 0 in each iteration, so one iteration times n calls of add, each taking
    // the previous sum as an operand, together with building the n monomials.
    Expression sum = Expression::integer(0);
    for (std::int64_t i = 1; i <= state.range(0); ++i)
      sum = Expression::add({sum, Expression::mul({Expression::integer(i), Expression::pow(kX, Expression::integer(i))})});
    benchmark::DoNotOptimize(sum);
  }
  state.SetComplexityN(state.range(0));
}

void BM_ProductOfFactors(benchmark::State& state) {
  std::vector<Expression> factors;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    // About half the names come up twice, so equal bases have to be merged. With n = 10 the
    // modulus is 6: factors 0 to 5 use v0 to v5, and 6 to 9 use v0 to v3 again.
    const Expression v = Expression::symbol("v" + std::to_string(i % (state.range(0) / 2 + 1)));
    // Every third factor is a square, so merging also adds unequal exponents in larger products.
    // With n = 10, v0 comes as two squares and v1 as two plain symbols.
    factors.push_back(i % 3 == 0 ? Expression::raw_pow(v, Expression::integer(2)) : v);
  }
  for (auto _ : state) benchmark::DoNotOptimize(Expression::mul(factors));
  state.SetComplexityN(state.range(0));
}

// A random tree of sums, products, powers and calls over a few symbols.
Expression random_tree(std::mt19937& rng, int& budget) {
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  // The budget is shared by reference through the whole recursion, and each call takes one from
  // it.
  --budget;
  // A spent budget forces a leaf, which ends the recursion; before that, 3 draws in 10 give a
  // leaf.
  if (budget <= 0 || pick(10) < 3) {
    switch (pick(3)) {
      case 0: return Expression::integer(pick(9) - 4);
      case 1: return Expression::symbol(std::string(1, static_cast<char>('a' + pick(6))));
      // Numerators run from 1 to 5 and denominators from 2 to 5, so unreduced pairs such as 2/4
      // occur.
      default: return Expression::rational(pick(5) + 1, pick(4) + 2);
    }
  }
  switch (pick(4)) {
    // Two of the four draws lead here, so half of the inner nodes are sums or products.
    case 0:
    case 1: {
      std::vector<Expression> children;
      for (int i = 0, n = 2 + pick(4); i < n && budget > 0; ++i) children.push_back(random_tree(rng, budget));
      if (children.empty()) children.push_back(Expression::integer(1));
      return pick(2) ? Expression::raw_add(std::move(children)) : Expression::raw_mul(std::move(children));
    }
    // The exponent, 1 to 4, is not charged to the budget, so the tree can hold more nodes than the
    // budget says.
    case 2: return Expression::raw_pow(random_tree(rng, budget), Expression::integer(pick(4) + 1));
    default: return Expression::function(pick(2) ? "sin" : "f", {random_tree(rng, budget)});
  }
}

void BM_SimplifyRandomTree(benchmark::State& state) {
  std::mt19937 rng(42);
  std::vector<Expression> parts;
  // One tree may stop at a leaf early, so trees are added until the budget is used up. Each call
  // lowers it by at least one, so the loop ends.
  int budget = static_cast<int>(state.range(0));
  while (budget > 0) parts.push_back(random_tree(rng, budget));
  const Expression tree = Expression::raw_add(std::move(parts));
  for (auto _ : state) benchmark::DoNotOptimize(tree.simplify());
}

}  // namespace

BENCHMARK(BM_SumOfDistinctMonomials)->RangeMultiplier(10)->Range(10, 100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumOfShuffledMonomials)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumOfLikeTerms)->RangeMultiplier(10)->Range(10, 10000)->Complexity();
// Sizes double, so the ratio of neighbouring times shows the growth: about 2 if linear, about 4 if
// quadratic.
BENCHMARK(BM_SumBuiltOneTermAtATime)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Complexity();
BENCHMARK(BM_ProductOfFactors)->RangeMultiplier(10)->Range(10, 10000)->Complexity();
BENCHMARK(BM_SimplifyRandomTree)->Arg(10000);
BENCHMARK_MAIN();
