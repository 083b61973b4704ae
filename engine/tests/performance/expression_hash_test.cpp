/*
 * Pins the expression hash to fixed values, one per variant, so a change of the hash function, its
 * keys or the numbering of the variants shows up. One expression of each variant is hashed and
 * compared with the table entry at its kind's index.
 */
#include "performance/expression_hash.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "core/expression_data.hpp"

namespace {

using quorvane::ExprKind;
using quorvane::Expression;

// SipHash-1-3, keys zero, of the 8-byte little-endian variant index 0..14,
// computed by a separate implementation.
constexpr std::array<std::uint64_t, 15> kExpected{
    0xbd60acb658c79e45ull, 0x1e9f734161d62dd9ull, 0xa4d31070d122b816ull, 0xfd8c671699409cfaull,
    0x55d754f7c9ed6591ull, 0xdb30eb0519197f1cull, 0xfbd8f25ee5d0c5a8ull, 0x6634b0bda4fe8a7bull,
    0x215d83d34b64736aull, 0xb5add7fc67e64910ull, 0xee4a2cc9e1a0a487ull, 0x157dbcb1260ec7eeull,
    0x819e0257143b0bb8ull, 0x53d1166d79c4dddfull, 0x16f61d279d209292ull,
};

// The order here need not match the table, because the test looks up the expected value by kind().
std::vector<Expression> one_of_each_variant() {
  const Expression x = Expression::symbol("x");
  const Expression two = Expression::integer(2);
  return {
      two,
      x,
      Expression::raw_add({x, two}),
      Expression::raw_mul({x, two}),
      Expression::raw_pow(x, two),
      Expression::function("sin", {x}),
      Expression::pi(),
      Expression::set({x, two}),
      Expression::complex(x, two),
      Expression::matrix(std::vector<std::vector<Expression>>{{x, two}, {two, x}}),
      Expression::relation(x, two, quorvane::RelationType::Equal),
      Expression::piecewise(quorvane::PiecewiseData{{{x, x}}, two}),
      Expression::interval(x, two, true, false),
      Expression::integral(x, quorvane::Symbol("x")),
      Expression::method_call(x, "f", {two}),
  };
}

TEST(ExpressionHash, EachVariantHashesItsIndexAlone) {
  std::set<ExprKind> seen;
  for (const Expression& e : one_of_each_variant()) {
    const auto index = static_cast<std::size_t>(e.kind());
    seen.insert(e.kind());
    // The kind is used directly as the table index, so a new variant needs a new entry in
    // kExpected.
    EXPECT_EQ(quorvane::performance::compute_expr_hash(e), kExpected[index]) << "variant " << index;
  }
  // Fifteen different kinds seen means that each table entry was compared; two samples of one kind
  // would leave a gap.
  EXPECT_EQ(seen.size(), kExpected.size());
  // Nothing beneath the top variant enters.
  const Expression y = Expression::symbol("y");
  // Three terms of y hash like x + 2, both being variant 2. The hash alone therefore cannot tell
  // two expressions of one variant apart.
  EXPECT_EQ(quorvane::performance::compute_expr_hash(Expression::raw_add({y, y, y})), kExpected[2]);
}

}  // namespace
