// Distribution joins the same terms in the same order as distributing each
// term of the left side in turn, so the canonical sum sees the same input.
#include <gtest/gtest.h>

#include <random>

#include "simplify/expand/expand.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

Expression random_polynomial(std::mt19937& rng) {
  static const char* const names[] = {"x", "y", "z"};
  std::vector<Expression> terms;
  const int n = 1 + static_cast<int>(rng() % 5);
  for (int i = 0; i < n; ++i) {
    std::vector<Expression> factors{num(static_cast<std::int64_t>(rng() % 7) - 3)};
    for (int k = static_cast<int>(rng() % 3); k > 0; --k)
      factors.push_back(pow(sym(names[rng() % 3]), static_cast<std::int64_t>(1 + rng() % 3)));
    terms.push_back(mul(factors));
  }
  return add(terms);
}

// The distribution exactly as stated: one canonical sum per left term, then
// the canonical sum of those.
Expression nested_distribution(const Expression& left, const Expression& right) {
  if (left.is_add()) {
    std::vector<Expression> parts;
    for (const Expression& t : left.operands()) parts.push_back(nested_distribution(t, right));
    return parts.empty() ? num(0) : add(parts);
  }
  if (right.is_add()) {
    std::vector<Expression> parts;
    for (const Expression& t : right.operands()) parts.push_back(nested_distribution(left, t));
    return parts.empty() ? num(0) : add(parts);
  }
  return mul({left, right});
}

TEST(DistributionOrder, SameAsNestedDistribution) {
  std::mt19937 rng(11);
  for (int i = 0; i < 300; ++i) {
    const Expression a = random_polynomial(rng), b = random_polynomial(rng);
    EXPECT_EQ(distribute_multiply(a, b), nested_distribution(a, b)) << a.fmt_debug() << " · " << b.fmt_debug();
  }
}

}  // namespace
