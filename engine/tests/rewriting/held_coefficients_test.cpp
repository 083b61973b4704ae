// Sums of terms c·x^k held as their coefficients against the same sums
// built term by term through the canonical constructors: every property
// read of the tree, and the results of the paths that read the
// coefficients (expansion of products, derivatives, gcds) against values
// worked out here on GMP integers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <thread>
#include <unordered_map>

#include "calculus/derivatives/derivative.hpp"
#include "core/dense_sum.hpp"
#include "core/nodes.hpp"
#include "core/tree_size.hpp"
#include "polynomials/dispatch.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/expand/expansion_size.hpp"
#include "simplify/expand/univariate_terms.hpp"
#include "simplify/identical_trees.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using Coefficients = std::map<std::uint32_t, mpz_class>;  // exponent → coefficient, none 0

const Symbol kX("x");

UnivariateTerms terms_of(const Coefficients& p) {
  UnivariateTerms out;
  for (const auto& [k, c] : p) out.emplace_back(k, c);
  return out;
}

Expression held(const Coefficients& p) { return univariate_tree(kX, terms_of(p)); }

// The sum through the canonical constructors, one term at a time.
Expression canonical(const Coefficients& p, const char* symbol = "x") {
  std::vector<Expression> terms;
  for (const auto& [k, c] : p) terms.push_back(mul({Expression::big_integer(c), pow(sym(symbol), num(k))}));
  return add(std::move(terms));
}

// The same terms in a list node of their own.
Expression eager_copy(const Expression& sum) {
  return Expression::raw_add(std::vector<Expression>(sum.operands().begin(), sum.operands().end()));
}

Coefficients product(const Coefficients& a, const Coefficients& b) {
  Coefficients out;
  for (const auto& [i, c] : a)
    for (const auto& [j, d] : b) out[i + j] += c * d;
  std::erase_if(out, [](const auto& t) { return sgn(t.second) == 0; });
  return out;
}

Coefficients derivative_of(const Coefficients& p) {
  Coefficients out;
  for (const auto& [k, c] : p)
    if (k > 0) out[k - 1] = c * k;
  return out;
}

// The canonical product of two machine constants past 64 bits is a
// Rational with denominator 1, which the expansion keeps: such products
// leave the coefficients to the term-by-term path.
bool constants_leave_words(const Coefficients& a, const Coefficients& b) {
  if (!a.contains(0) || !b.contains(0)) return false;
  const mpz_class& c = a.at(0);
  const mpz_class& d = b.at(0);
  return mpz_fits_slong_p(c.get_mpz_t()) && mpz_fits_slong_p(d.get_mpz_t()) && !mpz_fits_slong_p(mpz_class(c * d).get_mpz_t());
}

class RandomPolynomials {
 public:
  explicit RandomPolynomials(unsigned seed) : rng_(seed) {}

  // Up to `terms` terms of degree up to `degree`: coefficients of every
  // size up to 200 bits, both signs, many ±1, gaps between exponents.
  Coefficients next(std::uint32_t degree, std::size_t terms) {
    Coefficients p;
    const std::size_t count = 2 + pick(terms - 1);
    while (p.size() < count) p[static_cast<std::uint32_t>(pick(degree + 1))] = coefficient();
    return p;
  }
  // The same with coefficients of one limb, all of the sign `sign`.
  Coefficients one_limb(std::uint32_t degree, std::size_t terms, int sign) {
    Coefficients p;
    const std::size_t count = 1 + pick(terms);
    while (p.size() < count) {
      // Bytes, as in the binomials of a small power, or whole limbs.
      const unsigned long word = (static_cast<unsigned long>(rng_()) << 32) | rng_();
      const mpz_class c = pick(2) ? 1 + pick(255) : std::max(word, 1ul);
      p[static_cast<std::uint32_t>(pick(degree + 1))] = sign < 0 ? mpz_class(-c) : c;
    }
    return p;
  }

  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

 private:

  mpz_class coefficient() {
    mpz_class c;
    switch (pick(4)) {
      case 0: c = 1; break;
      case 1: c = static_cast<unsigned long>(pick(1000) + 1); break;
      default:
        for (std::size_t bits = 1 + pick(200); bits > 0; bits -= std::min<std::size_t>(bits, 30))
          c = (c << 30) + static_cast<unsigned long>(pick(std::size_t{1} << 30));
        if (c == 0) c = 7;
    }
    return pick(2) ? c : mpz_class(-c);
  }

  std::mt19937 rng_;
};

::testing::AssertionResult same_sum(const Expression& a, const Expression& b) {
  if (identical_trees(a, b) && a.hash() == b.hash() && a.fmt_debug() == b.fmt_debug())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a.fmt_debug() << "\n  against\n" << b.fmt_debug();
}

TEST(HeldCoefficients, ReadAsTheTreeOfTheirTerms) {
  RandomPolynomials polynomials(309);
  // A table of shapes beside the random ones: the constant alone with x,
  // ±1 coefficients, a BigInteger just past 64 bits, a lone high power,
  // ties of the rounded coefficients.
  std::vector<Coefficients> cases = {
      {{0, 1}, {1, 1}},
      {{1, -1}, {300, 1}},
      {{0, mpz_class("9223372036854775808")}, {2, mpz_class("-9223372036854775809")}, {10, 1}},
      {{7, 3}, {70, 3}, {700, -3}},
      // Coefficients that round to one double and differ, and equal ones.
      {{1, mpz_class("1152921504606846977")}, {2, mpz_class("1152921504606846976")}, {3, mpz_class("1152921504606846977")},
       {11, mpz_class("-1152921504606846977")}, {12, mpz_class("-1152921504606846976")}},
      // Coefficients of two limbs with one top limb, and equal ones.
      {{1, mpz_class("18446744073709551621")}, {2, mpz_class("18446744073709551619")}, {3, mpz_class("18446744073709551621")},
       {4, mpz_class("-18446744073709551619")}, {5, mpz_class("-18446744073709551621")}, {6, mpz_class("36893488147419103232")}},
  };
  // Coefficients that rise and fall with equal pairs, small and past 2^53:
  // (x + 1)^n and its derivative, and a run falling into one rising.
  for (const unsigned long n : {9ul, 60ul, 120ul}) {
    Coefficients binomial, derived, falling_then_rising;
    for (unsigned long k = 0; k <= n; ++k) {
      mpz_class c;
      mpz_bin_uiui(c.get_mpz_t(), n, k);
      binomial[static_cast<std::uint32_t>(k)] = c;
      if (k > 0) derived[static_cast<std::uint32_t>(k - 1)] = c * k;
      falling_then_rising[static_cast<std::uint32_t>(k)] = k <= n / 2 ? mpz_class(-c) : c;
    }
    cases.insert(cases.end(), {binomial, derived, falling_then_rising});
  }
  for (int i = 0; i < 200; ++i) cases.push_back(polynomials.next(300, i % 4 == 0 ? 300 : 12));
  for (const Coefficients& p : cases) {
    const std::uint64_t built_before = dense_sums_built();
    const Expression lazy = held(p), reference = canonical(p);
    ASSERT_TRUE(lazy.holds_dense_terms());
    ASSERT_FALSE(reference.holds_dense_terms());
    EXPECT_EQ(lazy.hash(), reference.hash());
    EXPECT_EQ(lazy.depth(), reference.depth());
    EXPECT_EQ(unshared_node_count(lazy, ~std::uint64_t{0}), unshared_node_count(reference, ~std::uint64_t{0}));
    EXPECT_EQ(lazy.operand_count(), reference.operand_count());
    EXPECT_TRUE(lazy == held(p));
    EXPECT_TRUE(lazy.known_simplified());
    EXPECT_EQ(dense_sums_built(), built_before) << "properties and equality of held sums read no terms";
    // Memory as held: the limbs and a record a term, far below the nodes it
    // stands for; the terms' trees count once built.
    std::size_t limbs = 0;
    for (const auto& [k, c] : p) limbs += mpz_size(c.get_mpz_t());
    const std::size_t held_bytes = dense_sum_bytes(lazy, 48);
    EXPECT_LE(held_bytes, 256 + 8 * limbs + 32 * p.size());
    EXPECT_TRUE(lazy == reference);
    EXPECT_TRUE(reference == lazy);
    EXPECT_EQ(lazy.fmt_debug(), reference.fmt_debug());
    ASSERT_EQ(lazy.operands().size(), reference.operands().size());
    EXPECT_GE(dense_sum_bytes(lazy, 48), held_bytes + 48 * p.size());
    for (std::size_t t = 0; t < lazy.operands().size(); ++t)
      EXPECT_TRUE(same_sum(lazy.operands()[t], reference.operands()[t]));
    EXPECT_TRUE(lazy.simplify().same_node(lazy));
    EXPECT_TRUE(same_sum(eager_copy(lazy).simplify(), lazy));
    // Another coefficient makes another sum.
    Coefficients changed = p;
    changed.begin()->second += 1;
    if (sgn(changed.begin()->second) == 0) changed.begin()->second = 5;
    EXPECT_FALSE(held(changed) == lazy);
    EXPECT_FALSE(canonical(changed) == lazy);
  }
}

bool hash_at_hand(const Expression& e) { return e.node_for_equality()->hash_known(); }

// Held sums leave their hashes, and sums, products and sets holding them
// theirs, to the first read. Read in any order and from several threads
// at once, each is the hash of the same tree built eagerly term by term,
// and so are equality, order and text; a list over such a list, or any
// other node over a held sum, has it worked out when made.
TEST(HeldCoefficients, HashesLeftToTheFirstReadAreThoseOfTheEagerTrees) {
  RandomPolynomials polynomials(2718);
  for (int round = 0; round < 40; ++round) {
    const Coefficients a = polynomials.next(200, round % 2 == 0 ? 200 : 8), b = polynomials.next(40, 12);
    const Expression eager_a = canonical(a), eager_b = canonical(b);
    const std::vector<Expression> eager = {
        eager_a, eager_b, Expression::raw_mul({eager_a, eager_b}), Expression::raw_mul({eager_b, eager_a, sym("z")}),
        Expression::raw_add({sym("z"), eager_a}), Expression::set({eager_a, eager_b})};
    const auto lazy_trees = [&] {
      const Expression lazy_a = held(a), lazy_b = held(b);
      return std::vector<Expression>{lazy_a, lazy_b, Expression::raw_mul({lazy_a, lazy_b}),
                                     Expression::raw_mul({lazy_b, lazy_a, sym("z")}), Expression::raw_add({sym("z"), lazy_a}),
                                     Expression::set({lazy_a, lazy_b})};
    };
    // Read one by one, from the first tree and from the last.
    for (const bool backwards : {false, true}) {
      const std::vector<Expression> lazy = lazy_trees();
      for (const Expression& e : lazy) ASSERT_FALSE(hash_at_hand(e));
      for (std::size_t n = 0; n < lazy.size(); ++n) {
        const std::size_t i = backwards ? lazy.size() - 1 - n : n;
        EXPECT_EQ(lazy[i].hash(), eager[i].hash()) << i;
        EXPECT_TRUE(hash_at_hand(lazy[i]));
      }
    }
    // Read by several threads at once, each starting elsewhere.
    const std::vector<Expression> lazy = lazy_trees();
    std::vector<std::vector<std::uint64_t>> seen(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < seen.size(); ++t)
      threads.emplace_back([&, t] {
        for (std::size_t n = 0; n < lazy.size(); ++n) seen[t].push_back(lazy[(n + t * 3) % lazy.size()].hash());
      });
    for (std::thread& th : threads) th.join();
    for (std::size_t t = 0; t < seen.size(); ++t)
      for (std::size_t n = 0; n < lazy.size(); ++n) EXPECT_EQ(seen[t][n], eager[(n + t * 3) % lazy.size()].hash());
    for (std::size_t i = 0; i < lazy.size(); ++i) {
      EXPECT_TRUE(lazy[i] == eager[i] && eager[i] == lazy[i]);
      EXPECT_EQ(lazy[i].fmt_debug(), eager[i].fmt_debug());
      for (std::size_t j = 0; j < lazy.size(); ++j) EXPECT_EQ(expression_order(lazy[i], lazy[j]), expression_order(eager[i], eager[j]));
    }
  }
  // Over a list still waiting on a held sum, the list's hash is worked out
  // when the node is made; a power or a call works out its child's.
  const Expression lazy_a = held({{0, 3}, {5, -2}, {9, 1}}), lazy_b = held({{1, 1}, {4, 7}});
  const Expression inner = Expression::raw_mul({lazy_a, sym("z")});
  const Expression outer = Expression::raw_add({inner, lazy_b});
  EXPECT_TRUE(hash_at_hand(inner));
  EXPECT_FALSE(hash_at_hand(outer));
  EXPECT_FALSE(hash_at_hand(lazy_b));
  const Expression eager_outer = Expression::raw_add({Expression::raw_mul({eager_copy(lazy_a), sym("z")}), eager_copy(lazy_b)});
  EXPECT_EQ(outer.hash(), eager_outer.hash());
  const Expression lazy_c = held({{2, 5}, {3, 1}});
  const Expression power = Expression::raw_pow(lazy_c, num(2));
  EXPECT_TRUE(hash_at_hand(lazy_c));
  EXPECT_EQ(power.hash(), Expression::raw_pow(eager_copy(lazy_c), num(2)).hash());
}

// A hash still to come, first read by each kind of reader: equality with
// another held sum (which compares the terms and leaves both hashes to
// come), with the eager tree, and with lists over them; a table keyed by
// the hash; and the canonical order.
TEST(HeldCoefficients, HashesLeftToTheFirstReadServeEveryReader) {
  RandomPolynomials polynomials(1414);
  for (int round = 0; round < 60; ++round) {
    const Coefficients p = polynomials.next(150, 30);
    Coefficients other = p;
    std::next(other.begin(), round % static_cast<int>(p.size()))->second += 1 + round % 3;
    std::erase_if(other, [](const auto& t) { return sgn(t.second) == 0; });
    if (other.size() < 2) continue;
    const Expression eager = canonical(p), eager_other = canonical(other);

    const std::uint64_t built_before = dense_sums_built();
    const Expression a = held(p), same = held(p), different = held(other);
    EXPECT_TRUE(a == same && identical_trees(a, same));
    EXPECT_FALSE(a == different || identical_trees(a, different));
    EXPECT_FALSE(hash_at_hand(a) || hash_at_hand(same) || hash_at_hand(different));
    EXPECT_EQ(dense_sums_built(), built_before);
    EXPECT_TRUE(identical_trees(Expression::raw_mul({a, sym("z")}), Expression::raw_mul({same, sym("z")})));
    const Expression product = Expression::raw_mul({sym("z"), a});
    EXPECT_TRUE(product == Expression::raw_mul({sym("z"), same}));
    EXPECT_FALSE(product == Expression::raw_mul({sym("z"), different}));
    EXPECT_TRUE(held(p) == eager);
    EXPECT_FALSE(held(p) == eager_other);
    EXPECT_TRUE(identical_trees(Expression::raw_mul({sym("z"), held(p)}), Expression::raw_mul({sym("z"), eager})));

    std::unordered_map<Expression, int, ExpressionHash> table;
    table.emplace(Expression::raw_mul({sym("z"), held(p)}), 1);
    table.emplace(held(other), 2);
    EXPECT_EQ(table.count(Expression::raw_mul({sym("z"), eager})), 1u);
    EXPECT_EQ(table.count(eager_other), 1u);
    EXPECT_EQ(table.count(eager), 0u);

    EXPECT_EQ(expression_order(held(p), held(other)), expression_order(eager, eager_other));
    EXPECT_EQ(expression_order(Expression::raw_mul({sym("z"), held(other)}), held(p)),
              expression_order(Expression::raw_mul({sym("z"), eager_other}), eager));
  }
}

// Terms handed over in any order take the canonical order of the sum built
// term by term: coefficients drawn from a few values so that many tie, all
// below 2^20 (ordered by keys of one word) or not,
// equal magnitudes of both signs, one-limb values about 2^63 and 2^64,
// values of two and three limbs sharing their top limb, ±1 (x and its
// powers alone), and exponents whose texts order otherwise than their
// values (9, 10, 100, 2^32 − 1). The terms come shuffled (the general
// sort), by rising and falling exponent, and in their canonical order and
// its reverse (one run either way). Sums in x and in y take turns, as the
// hashes of the powers of the last symbol are kept.
TEST(HeldCoefficients, TermsInAnyOrderTakeTheCanonicalOrder) {
  const mpz_class two64 = mpz_class(1) << 64;
  const std::vector<mpz_class> magnitudes = {
      1, 2, 9, (1 << 20) - 1, 1 << 20, mpz_class("9223372036854775807"), mpz_class("9223372036854775808"), two64 - 1,
      two64 + 3, two64 + 5, 3 * two64, 3 * two64 + 1, (mpz_class(1) << 129) + 1, (mpz_class(1) << 129) + two64};
  const std::vector<std::uint32_t> exponents = {0, 1, 2, 3, 9, 10, 11, 19, 20, 99, 100, 101, 110, 1000, 4294967295u};
  std::mt19937 rng(65);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  for (int round = 0; round < 300; ++round) {
    Coefficients p;
    const std::size_t count = 2 + pick(exponents.size() - 1);
    while (p.size() < count) {
      const mpz_class& m = magnitudes[pick(round % 3 == 0 ? 4 : round % 3 == 1 ? 5 : magnitudes.size())];
      p[exponents[pick(exponents.size())]] = pick(2) ? m : mpz_class(-m);
    }
    const char* const symbol = round % 2 == 0 ? "x" : "y";
    const Expression reference = canonical(p, symbol);
    std::vector<DenseSumTerm> terms;
    for (const auto& [k, c] : p) terms.push_back({k, c.get_mpz_t()});
    std::vector<std::vector<DenseSumTerm>> orders = {terms, {terms.rbegin(), terms.rend()}};
    std::shuffle(terms.begin(), terms.end(), rng);
    orders.push_back(terms);
    // The canonical order, read back from the sum built term by term.
    std::vector<DenseSumTerm> canonical_order;
    for (const Expression& t : reference.operands()) {
      UnivariateMonomial m;
      ASSERT_TRUE(read_univariate_monomial(t, Symbol(symbol), m));
      canonical_order.push_back({static_cast<std::uint32_t>(m.exponent), p.at(static_cast<std::uint32_t>(m.exponent)).get_mpz_t()});
    }
    orders.push_back(canonical_order);
    orders.emplace_back(canonical_order.rbegin(), canonical_order.rend());
    for (const std::vector<DenseSumTerm>& order : orders) {
      const Expression lazy = univariate_tree(Symbol(symbol), order);
      ASSERT_TRUE(lazy.holds_dense_terms());
      EXPECT_TRUE(same_sum(lazy, reference));
      EXPECT_EQ(lazy.fmt_debug(), reference.fmt_debug());
    }
  }
}

// Dense terms of small coefficients, from degree 1 past 1,000 (exponents
// whose texts order far from their values), their ranks few or spread, and
// a gap: the counted order is the canonical one.
TEST(HeldCoefficients, DenseSmallCoefficientsTakeTheCanonicalOrder) {
  std::mt19937 rng(66);
  for (const auto& [degree, spread] : {std::pair{1u, 3}, {12u, 3}, {99u, 9}, {1200u, 9}, {1500u, 1000}, {2100u, 1 << 19}}) {
    Coefficients p;
    std::uniform_int_distribution<int> value(-spread, spread);
    for (std::uint32_t k = 0; k <= degree; ++k) {
      const int c = value(rng);
      if (c != 0 && (k < 300 || k > 400)) p[k] = c;
    }
    p[degree] = 1;
    const Expression reference = canonical(p, "x");
    std::vector<DenseSumTerm> terms;
    for (const auto& [k, c] : p) terms.push_back({k, c.get_mpz_t()});
    std::shuffle(terms.begin(), terms.end(), rng);
    const Expression lazy = univariate_tree(kX, terms);
    EXPECT_EQ(lazy.fmt_debug(), reference.fmt_debug()) << degree;
  }
}

TEST(HeldCoefficients, ProductsDerivativesAndGcdsReadTheCoefficients) {
  RandomPolynomials polynomials(8);
  for (int i = 0; i < 120; ++i) {
    const Coefficients a = polynomials.next(150, 40), b = polynomials.next(150, 40), g = polynomials.next(20, 6);
    if (constants_leave_words(a, b)) continue;
    const Expression lazy_a = held(a), lazy_b = held(b);
    const std::uint64_t built_before = dense_sums_built();
    const Expression expanded = expand(Expression::mul({lazy_a, lazy_b}));
    const Expression derived = derivative(lazy_a, kX);
    EXPECT_EQ(dense_sums_built(), built_before) << "expansion and derivative read the coefficients only";
    EXPECT_TRUE(same_sum(expanded, canonical(product(a, b))));
    const Coefficients d = derivative_of(a);
    if (d.size() >= 2) {
      EXPECT_TRUE(same_sum(derived, canonical(d)));
    }
    EXPECT_TRUE(same_sum(derived, derivative(eager_copy(lazy_a), kX)));
    // The gcd of A·G and B·G, read from held sums and from lists, divides
    // both by construction and is the same expression either way.
    const Expression ag = held(product(a, g)), bg = held(product(b, g));
    const auto from_held = dispatch::polynomial_gcd(ag, bg, kX);
    const auto from_lists = dispatch::polynomial_gcd(eager_copy(ag), eager_copy(bg), kX);
    ASSERT_EQ(from_held.ok(), from_lists.ok());
    if (from_held.ok()) {
      EXPECT_TRUE(same_sum(from_held.value(), from_lists.value()));
    }
  }
}

// The bound of an expansion and the canonical order read from held sums
// against the same sums as lists of their terms: equal bounds for sums and
// products of sums, and the same order for pairs whose first difference
// lies at every place and of every kind (a number against a power, two
// powers whose exponents' texts order otherwise than their values, equal
// coefficients beside different exponents, ±1, BigIntegers).
TEST(HeldCoefficients, BoundsAndOrderReadAsTheirTerms) {
  const mpz_class big("-340282366920938463463374607431768211457");
  std::vector<std::pair<Coefficients, Coefficients>> pairs = {
      {{{0, 1}, {10, 1}}, {{0, 1}, {2, 1}}},
      {{{0, 1}, {9, 1}}, {{0, 1}, {10, 1}}},
      {{{1, 5}, {3, 1}}, {{2, 5}, {3, 1}}},
      {{{2, 5}, {3, 1}}, {{10, 5}, {3, 1}}},
      {{{0, 3}, {1, 1}}, {{1, 1}, {2, 3}}},
      {{{1, -1}, {2, 1}}, {{1, 1}, {2, 1}}},
      {{{1, 1}, {4, 1}}, {{1, 1}, {4, 1}, {6, 1}}},
      {{{0, big}, {5, 2}}, {{0, -big}, {5, 2}}},
      {{{3, big}, {5, 2}}, {{3, 7}, {5, 2}}},
      {{{1, 1}, {300, 1}}, {{1, 1}, {300, 1}}},
  };
  RandomPolynomials polynomials(65);
  for (int i = 0; i < 300; ++i) {
    // Short and long sums, of low and high degree.
    const bool long_sum = i % 5 == 0;
    const Coefficients a = polynomials.next(long_sum || i % 3 == 0 ? 300 : 12, long_sum ? 60 : 6);
    // b is a with one change at a random term: another coefficient, another
    // exponent, or the term gone.
    Coefficients b = a;
    auto at = std::next(b.begin(), i % static_cast<int>(b.size()));
    switch (i % 3) {
      case 0: at->second = polynomials.next(1, 2).begin()->second; break;
      case 1: {
        const auto [k, c] = *at;
        b.erase(at);
        b[k + 1 + static_cast<std::uint32_t>(i % 11)] = c;
        break;
      }
      default:
        if (b.size() > 2) b.erase(at);
    }
    pairs.emplace_back(a, b);
  }
  const Expression y = held({{0, 2}, {1, 1}});
  const Expression in_y = univariate_tree(Symbol("y"), terms_of({{0, 2}, {1, 1}}));
  for (const auto& [a, b] : pairs) {
    const Expression lazy_a = held(a), lazy_b = held(b);
    const Expression list_a = eager_copy(lazy_a), list_b = eager_copy(lazy_b);
    EXPECT_EQ(expanded_bits_bound(lazy_a), expanded_bits_bound(list_a));
    EXPECT_EQ(expanded_bits_bound(Expression::raw_mul({lazy_a, lazy_b})),
              expanded_bits_bound(Expression::raw_mul({list_a, list_b})));
    EXPECT_EQ(expanded_bits_bound(Expression::raw_mul({lazy_a, lazy_b, y})),
              expanded_bits_bound(Expression::raw_mul({list_a, list_b, eager_copy(y)})));
    EXPECT_EQ(expanded_bits_bound(Expression::raw_mul({lazy_a, in_y})),
              expanded_bits_bound(Expression::raw_mul({list_a, eager_copy(in_y)})));
    for (const auto& [p, q] : {std::pair{&lazy_a, &lazy_b}, std::pair{&lazy_b, &lazy_a}}) {
      const Expression& list_p = p == &lazy_a ? list_a : list_b;
      const Expression& list_q = p == &lazy_a ? list_b : list_a;
      EXPECT_EQ(expression_order(*p, *q), expression_order(list_p, list_q)) << p->fmt_debug() << "\n" << q->fmt_debug();
      EXPECT_EQ(expression_order(*p, *q), expression_order(*p, list_q));
    }
    EXPECT_TRUE(same_sum(Expression::mul({lazy_a, lazy_b}), Expression::mul({list_a, list_b})));
  }
}

}  // namespace

// Long factors times short ones of one-limb coefficients of one sign, the
// shape of a power multiplied out one factor at a time, and the same pairs
// the other way round: the product of the held sums against the product
// worked out here and against the expansion term by term.
TEST(HeldCoefficients, ProductsWithAShortFactorOfOneLimbCoefficients) {
  RandomPolynomials polynomials(65);
  for (int i = 0; i < 150; ++i) {
    // As many terms as the degree allows, or fewer (gaps).
    const std::size_t degree_a = 1 + polynomials.pick(300), degree_b = polynomials.pick(40);
    const Coefficients a = polynomials.next(static_cast<std::uint32_t>(degree_a), 2 + polynomials.pick(degree_a));
    const Coefficients b = polynomials.one_limb(static_cast<std::uint32_t>(degree_b), 1 + polynomials.pick(degree_b + 1),
                                                polynomials.pick(2) ? 1 : -1);
    if (constants_leave_words(a, b)) continue;
    const Expression expected = canonical(product(a, b));
    const Expression lazy_a = held(a), lazy_b = held(b);
    EXPECT_TRUE(same_sum(expand(Expression::mul({lazy_a, lazy_b})), expected));
    EXPECT_TRUE(same_sum(expand(Expression::raw_mul({lazy_b, lazy_a})), expected));
    if (a.size() * b.size() <= 2000) {
      const auto listed = [](const Expression& e) { return e.is_add() ? eager_copy(e) : e; };
      EXPECT_TRUE(same_sum(expand_term_by_term(Expression::raw_mul({listed(lazy_a), listed(lazy_b)})), expected));
    }
  }
}
