/*
 * Exercises the value type behind expressions: equality and hashing, exact and floating numbers,
 * interned symbols, shared node lifetime, and queries over trees. Handles share reference-counted
 * nodes, so many tests check identity with same_node or read the count directly, besides comparing
 * values. Equality and hash are tested together because equal values must hash alike across number
 * kinds. Several tests use trees hundreds of thousands of levels deep, or several threads, to show
 * that release, comparison and counting neither recurse nor race.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <unordered_set>

#include "core/counted_copies.hpp"
#include "core/dense_sum.hpp"
#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "core/matrix.hpp"
#include "core/nodes.hpp"
#include "shared/builders.hpp"

using namespace quorvane;

namespace {

using test_support::sym;

// A float is unequal to an exact number even when the values match, so 2 and 2.0 are distinct.
// Exact kinds compare by value whatever their storage.
TEST(Equality, ExactNumbersByValueFloatsApart) {
  const Expression two = Expression::integer(2);
  EXPECT_FALSE(two == Expression::floating(2.0));
  // Exact kinds holding one value are equal and hash alike.
  const mpz_class big = mpz_class(1) << 64;
  // The pairs cross storage kinds around the 64-bit limits: 2^64 does not fit a machine word,
  // while INT64_MIN is the lowest value that does.
  const std::vector<std::pair<Expression, Expression>> equal = {
      {two, Expression::rational(2, 1)},
      {two, Expression(Number::big_integer(mpz_class(2)))},
      {two, Expression(Number::rational(mpq_class(4, 2)))},
      {Expression::big_integer(big), Expression::big_rational(mpq_class(big))},
      {Expression::pow(Expression::integer(2), Expression::integer(64)), Expression::big_integer(big)},
      {Expression::integer(INT64_MIN), Expression::big_rational(mpq_class(mpz_class(-1) << 63))},
  };
  for (const auto& [a, b] : equal) {
    EXPECT_TRUE(a == b) << a.fmt_debug() << " vs " << b.fmt_debug();
    EXPECT_EQ(a.hash(), b.hash()) << a.fmt_debug();
    // Equality has to carry through powers built on these numbers, not just hold between the bare
    // numbers.
    EXPECT_TRUE(Expression::pow(sym("x"), a) == Expression::pow(sym("x"), b));
  }
  EXPECT_FALSE(Expression::big_integer(big) == Expression::big_rational(mpq_class(big + 1)));
  EXPECT_FALSE(Expression::rational(1, 2) == Expression::integer(0));
  // mpq_class does not reduce or check its parts, so a zero denominator really reaches the
  // comparison, which must answer without dividing.
  EXPECT_FALSE(Expression(Number::rational(mpq_class(mpz_class(1), mpz_class(0)))) == Expression::integer(0));
  EXPECT_TRUE(Expression::floating(0.0) == Expression::floating(-0.0));
  const Expression nan = Expression::floating(std::nan(""));
  // The same object stands on both sides, so a shortcut that calls identical operands equal would
  // break this.
  EXPECT_FALSE(nan == nan);
  EXPECT_FALSE(Expression::symbol(Symbol("x")) == Expression::symbol(Symbol::matrix("x")));
  // Raw sums compare operand by operand in order; x + y and y + x are equal only once something
  // sorts them.
  EXPECT_FALSE(Expression::raw_add({sym("x"), sym("y")}) == Expression::raw_add({sym("y"), sym("x")}));
  EXPECT_TRUE(Expression::function("f", {sym("x")}) == Expression::function("f", {sym("x")}));
  EXPECT_FALSE(Expression::piecewise({{{sym("x"), sym("y")}}, Expression::integer(0)}) ==
               Expression::piecewise({{{sym("x"), sym("y")}}, std::nullopt}));
  // No direction is passed, so this pins the default as a two-sided limit.
  EXPECT_TRUE(Expression::limit(sym("x"), Symbol("x"), Expression::integer(0)).calculus_data().get_if<LimitForm>()->direction ==
              LimitDirection::Both);
}

// 0.0 and -0.0 are equal but differ in their bits, so hashing the raw bits would split equal
// trees. The zeros sit inside a sum inside a power to check that the rule holds through nested
// nodes.
TEST(Equality, HashAgreesWithEquality) {
  const Expression a = Expression::raw_pow(Expression::raw_add({sym("x"), Expression::floating(0.0)}), sym("y"));
  const Expression b = Expression::raw_pow(Expression::raw_add({sym("x"), Expression::floating(-0.0)}), sym("y"));
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.hash(), b.hash());
}

TEST(Equality, RationalHashInMachineWordsMatchesTheGeneralPath) {
  // Numerator and denominator within 64 bits hash through machine words;
  // scaling both by a factor beyond 64 bits takes the general path, and the
  // value, so the hash, stays the same.
  std::mt19937_64 random(28);
  const mpz_class scale = (mpz_class(1) << 70) + 3;
  // The fixed cases aim at sign handling and at INT64_MIN, whose negation does not fit in 64 bits:
  // INT64_MIN / -1 is 2^63 and must not overflow on the machine-word path.
  std::vector<std::pair<std::int64_t, std::int64_t>> cases = {
      {0, 5}, {0, -5}, {7, 1}, {-7, -1}, {6, -4}, {INT64_MIN, 1}, {INT64_MIN, -1}, {INT64_MIN, 2},
      {INT64_MAX, -1}, {INT64_MAX, INT64_MIN}, {INT64_MIN, INT64_MIN}, {1, INT64_MIN}, {-1, INT64_MIN},
  };
  for (int i = 0; i < 2000; ++i) {
    const auto pick = [&] {
      const std::int64_t v = static_cast<std::int64_t>(random());
      // Rotates between full-range values, small ones from -999 to 999, and values shifted right
      // by 0 to 63 bits, so that many magnitudes and common factors turn up.
      return i % 3 == 0 ? v : i % 3 == 1 ? v % 1000 : v >> (random() % 64);
    };
    const std::int64_t den = pick();
    // A zero denominator is replaced by 1, because the remainder and division below would fail on
    // it.
    cases.emplace_back(pick(), den == 0 ? 1 : den);
  }
  for (const auto& [num, den] : cases) {
    const Number small = Number::rational(mpq_class(mpz_class(num), mpz_class(den)));
    mpz_class n(num), d(den);
    const Number scaled = Number::rational(mpq_class(n * scale, d * scale));
    ASSERT_EQ(small.hash(), scaled.hash()) << num << "/" << den;
    // When the fraction is whole, its hash must also match that of the plain integer, since the
    // two compare equal. For example 7/1 must hash like 7.
    if (n % d == 0) {
      ASSERT_EQ(small.hash(), Number::from_mpz(n / d).hash()) << num << "/" << den;
    }
  }
}

// Fractions are stored in lowest terms with the sign on the numerator: 3/-6 becomes -1/2 and 0/-7
// becomes 0/1. Moving the sign of 1/INT64_MIN gives the denominator 2^63, one more than a signed
// 64-bit integer holds, so that step cannot be done in machine words. A zero denominator yields
// the undefined expression instead of an error.
TEST(Numbers, RationalConstruction) {
  EXPECT_EQ(Expression::rational(4, 2).fmt_debug(), "Number(Rational(Ratio { numer: 2, denom: 1 }))");
  EXPECT_EQ(Expression::rational(3, -6).fmt_debug(), "Number(Rational(Ratio { numer: -1, denom: 2 }))");
  EXPECT_EQ(Expression::rational(0, -7).fmt_debug(), "Number(Rational(Ratio { numer: 0, denom: 1 }))");
  EXPECT_EQ(Expression::rational(INT64_MIN, 1).fmt_debug(),
            "Number(Rational(Ratio { numer: -9223372036854775808, denom: 1 }))");
  EXPECT_EQ(Expression::rational(1, INT64_MIN).fmt_debug(),
            "Number(Rational(Ratio { numer: -1, denom: 9223372036854775808 }))");
  EXPECT_TRUE(Expression::rational(1, 0) == Expression::undefined());
}

// Big integers that fit in 64 bits are stored as plain integers. The four values stand on either
// side of both limits: -2^63 and 2^63 - 1 fit, while -2^63 - 1 and 2^63 stay big.
TEST(Numbers, BigIntegerDemotion) {
  const mpz_class two63 = mpz_class(1) << 63;
  EXPECT_TRUE(Expression::big_integer(-two63).is_integer(INT64_MIN));
  EXPECT_TRUE(Expression::big_integer(two63).is_big_integer());
  EXPECT_TRUE(Expression::big_integer(-two63 - 1).is_big_integer());
  EXPECT_TRUE(Expression::big_integer(two63 - 1).is_integer(INT64_MAX));
}

// Conversion rounds to the nearest double, and values past the range become infinities. Doubles
// just above 2^80 are 2^28 apart, so an excess of 3 * 2^26 + 1 is over half a step and rounds up
// to 2^28, where truncation would drop it.
TEST(Numbers, ToFloat) {
  const mpz_class big = mpz_class(1) << 1100;
  EXPECT_EQ(Number::big_integer(big).to_float(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Number::big_integer(-big).to_float(), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Number::big_integer((mpz_class(1) << 64) + 1).to_float(), 18446744073709551616.0);
  // Correct rounding where truncation would be wrong: 2^54 + 3 rounds up.
  EXPECT_EQ(Number::big_integer((mpz_class(1) << 80) + (mpz_class(3) << 26) + 1).to_float(),
            std::ldexp(1.0, 80) + std::ldexp(4.0, 26));
  EXPECT_EQ(Number::rational(mpq_class(1, 3)).to_float(), 1.0 / 3.0);
  // Parts past the double range divide exactly.
  EXPECT_EQ(Number::rational(mpq_class(big, big + 1)).to_float(), 1.0);
  // 2^-1100 lies far below the smallest subnormal, 2^-1074, so the quotient rounds to zero.
  EXPECT_EQ(Number::rational(mpq_class(1, big)).to_float(), 0.0);
  EXPECT_EQ(Number::big_integer(mpz_class(0)).to_float(), 0.0);
}

// Floats count as one within a small tolerance, which accepts an error of 1e-11 and rejects 1e-3.
// NaN fails the test, and exact kinds are judged by value whatever their storage.
TEST(Numbers, OneAndMinusOne) {
  EXPECT_TRUE(Number::from_float(1.0 + 1e-11).is_one());
  EXPECT_FALSE(Number::from_float(1.001).is_one());
  EXPECT_TRUE(Number::rational(mpq_class(1, 1)).is_one());
  EXPECT_FALSE(Number::rational(mpq_class(1, 2)).is_one());
  EXPECT_TRUE(Number::rational(mpq_class(-1, 1)).is_negative_one());
  EXPECT_TRUE(Number::big_integer(mpz_class(-1)).is_negative_one());
  EXPECT_FALSE(Number::integer(1).is_negative_one());
  EXPECT_FALSE(Number::from_float(std::nan("")).is_one());
}

// The first two checks compare pointers: building the same name twice must return the same shared
// name object. Symbol equality also looks at the type, so a scalar x and a matrix x differ
// although their names match.
TEST(Symbols, InterningAndEquality) {
  EXPECT_EQ(Symbol("x").shared_name(), Symbol("x").shared_name());
  EXPECT_EQ(Symbol("velocity").shared_name(), Symbol("velocity").shared_name());
  EXPECT_TRUE(Symbol(Symbol::intern_symbol("x"), SymbolType::Scalar) == Symbol("x"));
  EXPECT_FALSE(Symbol("X") == Symbol("x"));
  EXPECT_FALSE(Symbol("x") == Symbol::matrix("x"));
  EXPECT_EQ(Symbol("").name(), "");
}

TEST(Symbols, ConcurrentInterningSharesOneName) {
  const detail::SymbolName* seen[8] = {};
  std::vector<std::thread> threads;
  // Each thread writes only its own slot, and the slots are read after the joins, so the array
  // needs no lock. The race under test is the first interning of the name.
  for (int t = 0; t < 8; ++t) threads.emplace_back([&, t] { seen[t] = Symbol("raced_name").shared_name(); });
  for (auto& th : threads) th.join();
  for (int t = 1; t < 8; ++t) EXPECT_EQ(seen[t], seen[0]);
}

// The twin is built separately, so equality cannot stop at a shared root and has to walk both
// trees. Both are destroyed at the end of the test, which would overflow the stack if release
// recursed.
TEST(Lifetime, DeepTreesReleaseAndCompareWithoutRecursion) {
  Expression deep = sym("x");
  Expression twin = sym("x");
  for (int i = 0; i < 200000; ++i) {
    deep = Expression::raw_pow(std::move(deep), Expression::integer(2));
    twin = Expression::raw_pow(std::move(twin), Expression::integer(2));
  }
  // A leaf has depth 0 and each power adds one, so the depth equals the number of loop steps.
  EXPECT_EQ(deep.depth(), 200000u);
  EXPECT_TRUE(deep == twin);
  EXPECT_EQ(deep.count_variable_occurrences(Symbol("x")), 1u);
  EXPECT_EQ(deep.fmt_debug().size(), twin.fmt_debug().size());
}

TEST(Lifetime, DroppedListsGiveBackExactlyTheirReferences) {
  // Sums and products nested deep, each level holding a shared power, a
  // shared big integer and a box of its own: dropping the tree leaves the
  // shared parts with the references held outside it, their values intact.
  const Expression power = Expression::raw_pow(sym("x"), Expression::integer(3));
  const mpz_class big_value = (mpz_class(1) << 90) + 7;
  const Expression big = Expression::big_integer(big_value);
  {
    Expression tree = sym("y");
    for (int i = 0; i < 100000; ++i) {
      Expression own = Expression::big_integer(big_value + i);
      // Alternating sums and products, with the nested tree first in one and second in the other,
      // makes release meet the deep child at different positions.
      tree = i % 2 == 0 ? Expression::raw_add({std::move(tree), power, big, std::move(own)})
                        : Expression::raw_mul({power, std::move(tree), Expression::rational(i, 7), big});
    }
    // Each of the 100000 levels holds one reference to the power, and the local handle holds one
    // more.
    EXPECT_EQ(power.node_for_equality()->refs.use_count(), 100001u);
  }
  EXPECT_EQ(power.node_for_equality()->refs.use_count(), 1u);
  EXPECT_EQ(big.number().to_mpz(), big_value);
  // A new big integer is built after the mass release to check that recycled storage holds a
  // correct value.
  EXPECT_EQ(Expression::big_integer(big_value - 1).number().to_mpz(), big_value - 1);
}

TEST(Lifetime, AssigningAPartOfItselfKeepsThePart) {
  // The assigned value may live inside the node that the assignment drops.
  const Expression sum = Expression::raw_add({sym("x"), Expression::big_integer(mpz_class(1) << 70)});
  const std::string sum_text = sum.fmt_debug();
  // Built afresh instead of copied from sum, so that e alone keeps its node alive and the
  // assignment really drops it.
  Expression e = Expression::raw_pow(Expression::raw_add({sym("x"), Expression::big_integer(mpz_class(1) << 70)}), sym("y"));
  // base() lives inside the node that e is about to release, so the new reference must be taken
  // before the old one is dropped.
  e = e.base();
  EXPECT_EQ(e.fmt_debug(), sum_text);
  e = e.operands()[1];
  EXPECT_EQ(e.fmt_debug(), Expression::big_integer(mpz_class(1) << 70).fmt_debug());
  Number n = e.number();
  // Source and target are the same big number, so releasing the old value first would destroy the
  // one being copied.
  n = static_cast<const Number&>(n);
  EXPECT_TRUE(n == e.number());
}

TEST(Lifetime, CopiesShareNodes) {
  const Expression a = Expression::function("f", {sym("x")});
  const Expression b = a;
  EXPECT_TRUE(a.same_node(b));
  const Expression big = Expression::big_integer(mpz_class(1) << 100);
  const Expression big_copy = big;
  EXPECT_TRUE(big == big_copy);
}

// Copies counted in one step are copies like any other: they share the
// node, outlive the holder that counted them and the value it came from,
// and are dropped on several threads at once, the last drop alone freeing
// the node; a take past the count is an ordinary copy.
TEST(Lifetime, CountedCopiesShareTheNodeAndOutliveTheirHolder) {
  std::vector<Expression> copies;
  const std::string text = Expression::raw_pow(sym("x"), Expression::integer(3)).fmt_debug();
  {
    const Expression power = Expression::raw_pow(sym("x"), Expression::integer(3));
    CountedCopies holder(power, 6);
    // Eight takes from a holder of six: the last two exceed the count and must still give valid
    // handles.
    for (int i = 0; i < 8; ++i) copies.push_back(holder.take());
    // One of the two counted copies is left untaken, so the holder is destroyed with an unused
    // copy. The value is a bare symbol instead of a compound node.
    CountedCopies leaves(sym("y"), 2);
    EXPECT_TRUE(leaves.take() == sym("y"));
    // A sum held as coefficients stays one in its copies.
    const mpz_class two = 2, three = 3;
    // The terms hold pointers into two and three, so both numbers must stay alive while dense_sum
    // reads them.
    const DenseSumTerm terms[] = {{0, two.get_mpz_t()}, {1, three.get_mpz_t()}};
    const Expression held = Expression::dense_sum(Symbol("x"), terms);
    CountedCopies sums(held, 1);
    const Expression copy = sums.take();
    EXPECT_TRUE(copy.holds_dense_terms());
    EXPECT_TRUE(copy.same_node(held) && copy == held);
  }
  // The holder and the original power are gone by now, so these handles alone keep the node alive.
  for (const Expression& c : copies) EXPECT_EQ(c.fmt_debug(), text);
  // Repeated so that the threads get many chances to drop their handles in different orders.
  for (int round = 0; round < 50; ++round) {
    std::vector<std::thread> threads;
    const Expression shared = Expression::raw_mul({sym("z"), copies[0]});
    CountedCopies holder(shared, 8);
    for (int t = 0; t < 8; ++t)
      threads.emplace_back([copy = holder.take(), &text] {
        // The extra copy raises the reference count while other threads are lowering it. take()
        // itself runs on the main thread, so the holder is not shared between threads.
        Expression local = copy;
        EXPECT_EQ(local.operands()[1].fmt_debug(), text);
      });
    for (auto& th : threads) th.join();
  }
  EXPECT_TRUE(copies[7].same_node(copies[0]));
}

// Sums, products and sets hold their items in their node's own block,
// pooled while short and from the general allocator beyond: random lists
// of every length up to past that bound, of leaves, counted numbers and
// shared subtrees, give back exactly the items they were built from.
TEST(Lifetime, ListsHoldTheirItemsAtEveryLength) {
  std::mt19937 rng(17);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const Expression shared = Expression::raw_pow(sym("y"), Expression::integer(3));
  // Starts with one symbol so that picking from the list is valid before any built list has been
  // added.
  std::vector<Expression> earlier{sym("z")};
  for (int round = 0; round < 400; ++round) {
    // The first 40 rounds cover the lengths 0 to 39 in order, empty list included; later rounds
    // draw lengths from 0 to 299.
    const std::size_t length = round < 40 ? static_cast<std::size_t>(round) : static_cast<std::size_t>(pick(300));
    std::vector<Expression> items;
    bool nested = false;
    for (std::size_t i = 0; i < length; ++i) {
      switch (pick(5)) {
        case 0: items.push_back(Expression::integer(pick(1000) - 500)); break;
        case 1: items.push_back(Expression::big_integer(mpz_class(pick(1000) + 1) << 80)); break;
        case 2: items.push_back(sym(std::string(1, static_cast<char>('a' + pick(5))))); break;
        case 3: items.push_back(shared); break;
        default:
          items.push_back(earlier[static_cast<std::size_t>(pick(static_cast<int>(earlier.size())))]);
          nested = true;
          break;
      }
    }
    // Kept as the reference, because items is moved into the list below.
    const std::vector<Expression> source = items;
    const ExprKind kind = round % 3 == 0 ? ExprKind::Add : round % 3 == 1 ? ExprKind::Mul : ExprKind::Set;
    const auto build = [&](std::vector<Expression> v) {
      return kind == ExprKind::Add ? Expression::raw_add(std::move(v))
             : kind == ExprKind::Mul ? Expression::raw_mul(std::move(v))
                                     : Expression::set(std::move(v));
    };
    const Expression list = build(std::move(items));
    // Lists of zero or one item must keep their kind instead of collapsing to a constant or to the
    // item itself.
    ASSERT_EQ(list.kind(), kind);
    // Random picks repeat often, so this also shows that a set keeps its duplicates.
    ASSERT_EQ(list.operands().size(), source.size());
    std::string text = kind == ExprKind::Add ? "Add([" : kind == ExprKind::Mul ? "Mul([" : "Set([";
    for (std::size_t i = 0; i < source.size(); ++i) {
      EXPECT_TRUE(list.operands()[i] == source[i]);
      // Node identity is checked just for compound items; the others are compared by value alone.
      if (source[i].is_compound()) {
        EXPECT_TRUE(list.operands()[i].same_node(source[i]));
      }
      text += (i ? ", " : "") + source[i].fmt_debug();
    }
    EXPECT_EQ(list.fmt_debug(), text + "])");
    const Expression twin = build(source);
    EXPECT_TRUE(list == twin);
    EXPECT_EQ(list.hash(), twin.hash());
    if (!source.empty()) {
      // A list without its last item must differ, which catches a comparison that stops at the
      // common prefix.
      EXPECT_FALSE(list == build({source.begin(), source.end() - 1}));
    }
    // Nested lists one level deep keep the texts small.
    if (!nested && pick(4) == 0) earlier.push_back(list);
  }
  // A list far beyond the pooled sizes.
  std::vector<Expression> wide(100000, shared);
  const Expression big = Expression::raw_add(std::move(wide));
  EXPECT_EQ(big.operands().size(), 100000u);
  EXPECT_TRUE(big.operands()[99999].same_node(shared));
}

// Sums and function arguments are searched, but sets and relations report no variables although
// they contain symbols. The names are copied into strings, which drops the symbol type, so the
// last check counts the symbols themselves: a scalar x and a matrix x are two.
TEST(Queries, FindVariables) {
  auto names = [](const Expression& e) {
    std::unordered_set<std::string> out;
    for (const Symbol& s : e.find_variables()) out.insert(std::string(s.name()));
    return out;
  };
  EXPECT_EQ(names(Expression::raw_add({Expression::function("sin", {sym("x")}), sym("y")})),
            (std::unordered_set<std::string>{"x", "y"}));
  EXPECT_TRUE(names(Expression::set({sym("x")})).empty());
  EXPECT_TRUE(names(Expression::relation(sym("x"), sym("y"), RelationType::Equal)).empty());
  EXPECT_EQ(Expression::raw_add({Expression::symbol(Symbol("x")), Expression::symbol(Symbol::matrix("x"))})
                .find_variables()
                .size(),
            2u);
}

// Counts follow the mathematical object, not its storage. The integral counts its integrand and
// its variable, giving 2. A 3 by 3 scalar matrix counts its value on each diagonal entry, and the
// symmetric matrix stores its off-diagonal x once but counts it twice. The huge identity must be
// answered without visiting its 10^18 entries.
TEST(Queries, CountOccurrences) {
  const Symbol x("x");
  const Expression xe = Expression::symbol(x);
  EXPECT_EQ(Expression::raw_add({Expression::raw_mul({xe, xe}), xe}).count_variable_occurrences(x), 3u);
  EXPECT_EQ(Expression::integral(xe, x).count_variable_occurrences(x), 2u);
  EXPECT_EQ(Expression::matrix(Matrix(ScalarMatrixData{3, xe})).count_variable_occurrences(x), 3u);
  EXPECT_EQ(Expression::matrix(Matrix(SymmetricMatrixData{2, {sym("a"), xe, sym("b")}})).count_variable_occurrences(x),
            2u);
  EXPECT_EQ(Expression::matrix(Matrix(IdentityMatrixData{1000000000})).count_variable_occurrences(x), 0u);
}

// A power takes its answer from the base alone, so x^A commutes and A^2 does not. A matrix symbol
// inside a function argument makes the whole product noncommutative, while the variable of a
// derivative has no effect.
TEST(Queries, Commutativity) {
  const Expression A = Expression::symbol(Symbol::matrix("A"));
  EXPECT_EQ(Expression::raw_pow(sym("x"), A).commutativity(), Commutativity::Commutative);
  EXPECT_EQ(Expression::raw_pow(A, Expression::integer(2)).commutativity(), Commutativity::Noncommutative);
  EXPECT_EQ(Expression::raw_mul({sym("x"), Expression::function("f", {A})}).commutativity(),
            Commutativity::Noncommutative);
  EXPECT_EQ(Expression::matrix(Matrix(IdentityMatrixData{2})).commutativity(), Commutativity::Noncommutative);
  EXPECT_EQ(Expression::derivative(sym("x"), Symbol::matrix("A"), 1).commutativity(), Commutativity::Commutative);
}

}  // namespace

namespace {

TEST(KnownSimplified, SimplifyRemembersCanonicalNodesWithoutChangingCounts) {
  const Expression x = Expression::symbol("x");
  const Expression sum = Expression::raw_add({Expression::integer(1), x});
  EXPECT_FALSE(sum.known_simplified());
  const Expression once = sum.simplify();
  ASSERT_TRUE(once.same_node(sum));  // already canonical: the node comes back
  EXPECT_TRUE(sum.known_simplified());
  {
    const Expression copy = sum;  // the mark lives with the node, not the handle
    EXPECT_TRUE(copy.known_simplified());
  }
  EXPECT_TRUE(sum.simplify().same_node(sum));
  // A node that simplifies to something else is not marked.
  const Expression unsorted = Expression::raw_add({x, Expression::integer(1)});
  // The canonical order puts the number first, so x + 1 comes back as a different node. Marking
  // the input would make a later simplify return it unsorted.
  EXPECT_FALSE(unsorted.simplify().same_node(unsorted));
  EXPECT_FALSE(unsorted.known_simplified());
}

}  // namespace
