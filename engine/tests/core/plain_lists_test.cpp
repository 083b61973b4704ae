#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/plain_lists.hpp"
#include "shared/builders.hpp"
#include "shared/generic_seal.hpp"

using namespace quorvane;
using namespace test_support;

namespace {

// Random plain items: exact numbers of one and several limbs, either sign,
// commutative symbols, and the powers, products and sums of them.
class PlainItems {
 public:
  explicit PlainItems(unsigned seed) : rng_(seed) {}

  Expression item(int depth) {
    if (depth == 0 || pick(3) == 0) return leaf();
    switch (pick(3)) {
      case 0: return raw_pow(leaf(), num(static_cast<std::int64_t>(pick(40))));
      case 1: return raw_mul(items(depth - 1));
      default: return raw_add(items(depth - 1));
    }
  }
  std::vector<Expression> items(int depth) {
    std::vector<Expression> out(2 + pick(4));
    for (Expression& e : out) e = item(depth);
    return out;
  }

 private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  Expression leaf() {
    static const char* const kNames[] = {"x", "y", "z", "w"};
    switch (pick(8)) {
      case 0: return big(pick(2) ? "-340282366920938463463374607431768211457" : "18446744073709551617");
      case 1: return rat(-7, static_cast<std::int64_t>(2 + pick(5)));
      case 2: return num(pick(2) ? INT64_MIN : static_cast<std::int64_t>(pick(100)) - 50);
      default: return sym(kNames[pick(std::size(kNames))]);
    }
  }

  std::mt19937 rng_;
};

}  // namespace

// A list sealed from its items' fields is the list the generic seal makes:
// same hash, depth, size, flags and text, whatever the items; a builder
// left unfinished gives back what it holds.
TEST(PlainLists, SealAsTheGenericSeal) {
  PlainItems source(11);
  for (int round = 0; round < 300; ++round) {
    for (const ExprKind kind : {ExprKind::Add, ExprKind::Mul}) {
      const std::vector<Expression> items = source.items(3);
      PlainListBuilder builder(PlainList(kind, items.size()), kind, items.size());
      for (const Expression& e : items) {
        const std::optional<PlainItem> item = PlainItem::of(e);
        ASSERT_TRUE(item) << e.fmt_debug();
        builder.add(e, *item);
      }
      const Expression plain = builder.finish();
      const Expression generic = kind == ExprKind::Add ? raw_add(items) : raw_mul(items);
      ASSERT_TRUE(plain == generic) << generic.fmt_debug();
      ASSERT_TRUE(sealed_as_generic(plain));
    }
  }
  const Expression shared = raw_pow(sym("x"), num(3));
  {
    PlainListBuilder unfinished(PlainList(ExprKind::Mul, 3), ExprKind::Mul, 3);
    unfinished.add(shared, *PlainItem::of(shared));
    EXPECT_EQ(shared.node_for_equality()->refs.use_count(), 2u);
  }
  EXPECT_EQ(shared.node_for_equality()->refs.use_count(), 1u);
}

// Items with a noncommutative part, an inexact number or a call on exact
// numbers, at the top or below, are not plain.
TEST(PlainLists, RefuseItemsThatAreNotPlain) {
  const Expression x = sym("x");
  const Expression refused[] = {
      matrix_sym("M"), flt(0.5), call("sin", {num(2)}), raw_mul({x, flt(0.5)}), raw_add({x, call("sin", {num(2)})}),
      raw_pow(matrix_sym("M"), num(2)),
  };
  for (const Expression& e : refused) EXPECT_FALSE(PlainItem::of(e)) << e.fmt_debug();
  EXPECT_TRUE(PlainItem::of(raw_pow(x, flt(0.5))));  // a power does not pass its exponent's number on
}
