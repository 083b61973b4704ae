#include <gtest/gtest.h>

#include <random>
#include <string>

#include "simplify/expand/dense_univariate.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/expand/polynomial_expansion.hpp"
#include "simplify/identical_trees.hpp"
#include "shared/generic_seal.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Random sums, products and powers, built raw or through the canonical
// constructors, over a few symbols and small integers; now and then a piece
// that leaves the polynomial path (a matrix symbol, a call, a rational, an
// exponent past the expansion bound) or whose coefficients leave 64 bits
// (a big integer, a Rational with denominator 1, Integers whose products
// overflow).
class RandomTrees {
 public:
  explicit RandomTrees(unsigned seed) : rng_(seed) {}

  Expression tree(int depth) {
    if (depth == 0 || pick(4) == 0) return leaf();
    switch (pick(3)) {
      case 0: return raw_or_canonical(true, members(depth));
      case 1: return raw_or_canonical(false, members(depth));
      default: {
        // High powers only of small bases, so that the term-by-term
        // reference stays quick.
        static constexpr std::int64_t kLow[] = {0, 1, 2, 2, 2, 3, 11, -1};
        static constexpr std::int64_t kHigh[] = {2, 3, 4, 5, 7, 10, 12};
        const Expression exponent =
            num(depth > 1 || pick(3) ? kLow[pick(std::size(kLow))] : kHigh[pick(std::size(kHigh))]);
        Expression base = pick(3) == 0 ? tree(depth - 1) : Expression::raw_add(members(depth));
        return pick(2) ? Expression::raw_pow(std::move(base), exponent) : pow(std::move(base), exponent);
      }
    }
  }

 private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  std::vector<Expression> members(int depth) {
    std::vector<Expression> out;
    const std::size_t count = 1 + pick(3);
    for (std::size_t i = 0; i < count; ++i) out.push_back(tree(depth - 1));
    return out;
  }

  Expression raw_or_canonical(bool sum, std::vector<Expression> members) {
    if (pick(2)) return sum ? Expression::raw_add(std::move(members)) : Expression::raw_mul(std::move(members));
    return sum ? add(std::move(members)) : mul(std::move(members));
  }

  Expression leaf() {
    static const char* const kNames[] = {"x", "y", "z", "w", "ab", "a"};
    switch (pick(44)) {
      case 0: return matrix_sym("M");
      case 1: return call("sin", {sym("x")});
      case 2: return Expression::rational(1, 2);
      case 3: return num(std::int64_t{1} << 40);
      case 4: return num(3037000500);
      case 5: return num(-(std::int64_t{1} << 62));
      case 6: return Expression::big_integer(mpz_class("-123456789012345678901234567890"));
      case 7: return Expression::big_rational(mpq_class(mpz_class("98765432109876543210")));
      default:
        if (pick(3) == 0) return num(static_cast<std::int64_t>(pick(7)) - 3);
        return sym(kNames[pick(std::size(kNames))]);
    }
  }

  std::mt19937 rng_;
};

// The same tree in a fresh node, which does not carry the mark of being
// simplified.
Expression unmarked_copy(const Expression& e) {
  if (e.is_add()) return Expression::raw_add(std::vector<Expression>(e.operands().begin(), e.operands().end()));
  if (e.is_mul()) return Expression::raw_mul(std::vector<Expression>(e.operands().begin(), e.operands().end()));
  if (e.is_pow()) return Expression::raw_pow(e.base(), e.exponent());
  return e;
}

// Whether expand gives e the term-by-term tree, its nodes sealed as the
// generic seal seals them; the three trees otherwise.
::testing::AssertionResult expands_term_by_term(const Expression& e) {
  const Expression fast = expand(e), reference = expand_term_by_term(e);
  if (const ::testing::AssertionResult sealed = test_support::sealed_as_generic(fast); !sealed) return sealed;
  if (identical_trees(fast, reference)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "input     " << e.fmt_debug() << "\nfast      " << fast.fmt_debug()
                                       << "\nreference " << reference.fmt_debug();
}

TEST(PolynomialExpansion, GivesTheTermByTermTree) {
  RandomTrees trees(2024);
  int on_polynomial_path = 0, marked = 0;
  for (int i = 0; i < 2000; ++i) {
    const Expression e = trees.tree(3);
    if (expand_polynomial(e)) ++on_polynomial_path;
    ASSERT_TRUE(expands_term_by_term(e));
    const Expression fast = expand(e);
    if (fast.known_simplified()) {
      ++marked;
      ASSERT_TRUE(identical_trees(unmarked_copy(fast).simplify(), fast)) << fast.fmt_debug();
    }
  }
  // Most random trees are polynomials: the comparison covers the new path,
  // and the expansions it marks as simplified are what simplify makes of them.
  EXPECT_GT(on_polynomial_path, 700);
  EXPECT_GT(marked, 300);
}

// Random sums of monomials c·x^a·y^b·… over four symbols, with Integer
// coefficients whose sizes put the powers and products near the 64-bit
// range, now and then a BigInteger, a Rational or a Float, raised to powers
// up to the expansion bound or multiplied two or three at a time: the
// multinomial powers, the products on the dense table and the term order
// read off packed keys against the canonical constructors.
class RandomSums {
 public:
  explicit RandomSums(unsigned seed) : rng_(seed) {}

  Expression sum(std::size_t most_terms, std::size_t most_exponent) {
    std::vector<Expression> terms;
    const std::size_t count = 1 + pick(most_terms);
    for (std::size_t i = 0; i < count; ++i) terms.push_back(monomial(most_exponent));
    return pick(2) ? Expression::raw_add(std::move(terms)) : add(std::move(terms));
  }

  // A power of a sum or a product of two or three sums.
  Expression workload() {
    if (pick(2)) return Expression::raw_pow(sum(4, 1 + pick(2)), num(static_cast<std::int64_t>(2 + pick(9))));
    std::vector<Expression> factors;
    const std::size_t count = 2 + pick(2);
    for (std::size_t i = 0; i < count; ++i)
      factors.push_back(pick(4) ? sum(8, 3) : Expression::raw_pow(sum(3, 2), num(3)));
    return Expression::raw_mul(std::move(factors));
  }

 private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  Expression coefficient() {
    // Magnitudes about 2^(63/n) for the powers n up to 10 meet the 64-bit
    // bound of their products on either side.
    static constexpr std::int64_t kSmall[] = {1, 1, 1, 2, 3, 5, 7, 13};
    static constexpr std::int64_t kLarge[] = {77, 80, 1447, 2097152, 3037000499, 3037000500};
    switch (pick(32)) {
      case 0: return Expression::big_integer(mpz_class("170141183460469231731687303715884105727"));
      case 1: return Expression::rational(3, 2);
      case 2: return Expression::floating(0.5);
      case 3: return Expression::big_rational(mpq_class(mpz_class("9223372036854775808")));
      default: {
        const std::int64_t c = pick(5) ? kSmall[pick(std::size(kSmall))] : kLarge[pick(std::size(kLarge))];
        return num(pick(3) == 0 ? -c : c);
      }
    }
  }

  Expression monomial(std::size_t most_exponent) {
    static const char* const kNames[] = {"x", "y", "z", "w"};
    std::vector<Expression> factors{coefficient()};
    for (const char* name : kNames) {
      const std::size_t e = pick(5) < 3 ? 0 : 1 + pick(most_exponent);
      if (e == 1) factors.push_back(sym(name));
      if (e > 1) factors.push_back(Expression::raw_pow(sym(name), num(static_cast<std::int64_t>(e))));
    }
    return pick(2) ? Expression::raw_mul(std::move(factors)) : mul(std::move(factors));
  }

  std::mt19937 rng_;
};

// Expands `rounds` workloads of `source`, each to the term-by-term tree,
// and counts those that `path` answers.
template <class Source, class Path>
int term_by_term_rounds(Source& source, int rounds, Path path) {
  int answered = 0;
  for (int i = 0; i < rounds; ++i) {
    const Expression e = source.workload();
    if (path(e)) ++answered;
    EXPECT_TRUE(expands_term_by_term(e));
  }
  return answered;
}

TEST(PolynomialExpansion, RandomSumsOfMonomialsGiveTheTermByTermTree) {
  RandomSums sums(7);
  EXPECT_GT(term_by_term_rounds(sums, 400, [](const Expression& e) { return expand_polynomial(e).has_value(); }), 100);
}

// Twelve factors v_i + i + 1 (the order of their 4096 terms read off keys
// of more than one word) and the same with coefficients past 64 bits.
Expression twelve_binomials(std::int64_t scale) {
  std::vector<Expression> factors;
  for (int i = 0; i < 12; ++i)
    factors.push_back(Expression::raw_add({sym(("v" + std::to_string(i)).c_str()), num(scale * (i + 1))}));
  return Expression::raw_mul(std::move(factors));
}

TEST(PolynomialExpansion, LargeCases) {
  const Expression x = sym("x"), y = sym("y"), z = sym("z");
  const Expression xyz1 = Expression::raw_add({x, y, z, num(1)});
  const Expression cases[] = {
      twelve_binomials(1),
      twelve_binomials(std::int64_t{1} << 40),
      Expression::raw_pow(xyz1, num(10)),
      Expression::raw_mul({Expression::raw_pow(Expression::raw_add({x, num(1)}), num(10)),
                           Expression::raw_pow(Expression::raw_add({y, num(1)}), num(10))}),
      Expression::raw_mul({expand(Expression::raw_pow(xyz1, num(10))), expand(Expression::raw_pow(xyz1, num(5)))}),
      // Coefficients past the 64-bit range.
      Expression::raw_pow(Expression::raw_add({x, num(std::int64_t{1} << 20)}), num(4)),
      Expression::raw_mul(std::vector<Expression>(20, Expression::raw_pow(Expression::raw_add({x, num(1)}), num(10)))),
      Expression::raw_mul({Expression::raw_add({x, num(3037000500)}), Expression::raw_add({x, num(3037000500)}),
                           Expression::raw_add({y, num(-3037000500)})}),
  };
  for (const Expression& e : cases) {
    const Expression fast = expand(e), reference = expand_term_by_term(e);
    EXPECT_TRUE(identical_trees(fast, reference)) << e.fmt_debug();
  }
  EXPECT_EQ(expand(cases[2]).operands().size(), 286u);
  for (std::size_t k = 0; k < std::size(cases); ++k) EXPECT_TRUE(expand_polynomial(cases[k])) << k;
}

// Exponents past the packed range, from a product or as given, leave the
// polynomial path for the term-by-term one, with the same tree.
TEST(PolynomialExpansion, LargeExponentsGoTermByTerm) {
  const Expression x = sym("x"), y = sym("y");
  const Expression cases[] = {
      Expression::raw_mul({Expression::raw_pow(x, num(20000)), Expression::raw_pow(x, num(20000)),
                           Expression::raw_add({x, y})}),
      Expression::raw_mul({Expression::raw_pow(x, num(40000)), Expression::raw_add({x, num(1)})}),
  };
  for (const Expression& e : cases) {
    EXPECT_FALSE(expand_polynomial(e)) << e.fmt_debug();
    EXPECT_TRUE(identical_trees(expand(e), expand_term_by_term(e))) << e.fmt_debug();
  }
}

// Dense exponent vectors serve few variables; a square of a sum of many
// symbols is expanded term by term, to the same tree.
TEST(PolynomialExpansion, ManyVariablesGoTermByTerm) {
  std::vector<Expression> symbols;
  for (int i = 0; i < 70; ++i) symbols.push_back(sym(("v" + std::to_string(i)).c_str()));
  const Expression square = Expression::raw_pow(Expression::raw_add(symbols), num(2));
  EXPECT_FALSE(expand_polynomial(square));
  const Expression expanded = expand(square);
  EXPECT_TRUE(identical_trees(expanded, expand_term_by_term(square)));
  EXPECT_EQ(expanded.operands().size(), 70u * 71u / 2u);
}

// Powers of powers read once a level: forty nested 10th powers of a term
// expand at once, to the term-by-term tree.
TEST(PolynomialExpansion, NestedPowersOfATerm) {
  for (const Expression& base : {num(1), Expression::raw_mul({num(-1), sym("x")})}) {
    Expression e = base;
    for (int level = 0; level < 40; ++level) e = Expression::raw_pow(e, num(10));
    EXPECT_TRUE(identical_trees(expand(e), expand_term_by_term(e))) << base.fmt_debug();
  }
}

}  // namespace

namespace {

// Sums of powers of x alone, long and short, with coefficients from
// machine words near the 64-bit bound of their products to big integers
// (now and then a Rational with denominator 1, which the dense path leaves
// to the exponent vectors), as powers up to the expansion bound, products
// of two to four sums and chains of products of expanded factors: the
// dense path and its products through one product of integers against the
// term-by-term tree.
class RandomUnivariate {
 public:
  explicit RandomUnivariate(unsigned seed) : rng_(seed) {}

  // Up to `most_terms` terms c·x^k with k up to `most_exponent`.
  Expression sum(std::size_t most_terms, std::size_t most_exponent) {
    std::vector<Expression> terms(1 + pick(most_terms));
    for (Expression& term : terms) {
      const std::size_t e = pick(most_exponent + 1);
      Expression power = e == 0 ? num(1) : e == 1 ? sym("x") : Expression::raw_pow(sym("x"), num(static_cast<std::int64_t>(e)));
      term = pick(2) ? mul({coefficient(), power}) : Expression::raw_mul({coefficient(), power});
    }
    return pick(2) ? Expression::raw_add(std::move(terms)) : add(std::move(terms));
  }

  Expression workload() {
    switch (pick(3)) {
      case 0: return Expression::raw_pow(sum(6, 12), num(static_cast<std::int64_t>(2 + pick(9))));
      case 1: {
        std::vector<Expression> factors;
        const std::size_t count = 2 + pick(3);
        for (std::size_t i = 0; i < count; ++i) factors.push_back(sum(12, 40));
        return Expression::raw_mul(std::move(factors));
      }
      default: {
        const Expression factor = expand(Expression::raw_pow(sum(3, 2), num(static_cast<std::int64_t>(2 + pick(9)))));
        Expression p = factor;
        const std::size_t steps = 1 + pick(6);
        for (std::size_t i = 0; i < steps; ++i) p = expand(Expression::raw_mul({p, factor}));
        return Expression::raw_mul({p, sum(10, 30)});
      }
    }
  }

 private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  Expression coefficient() {
    static constexpr std::int64_t kWords[] = {1, 1, 2, 3, 7, 13, 1447, 2097152, 3037000499, 3037000500,
                                              std::int64_t{1} << 62, INT64_MAX};
    switch (pick(40)) {
      case 0: return Expression::big_integer(mpz_class("170141183460469231731687303715884105727"));
      case 1: return Expression::big_integer(-(mpz_class(1) << 300) + 1);
      case 2: return Expression::big_rational(mpq_class(mpz_class("9223372036854775808")));
      default: {
        const std::int64_t c = pick(4) ? kWords[pick(6)] : kWords[pick(std::size(kWords))];
        return num(pick(3) == 0 ? -c : c);
      }
    }
  }

  std::mt19937 rng_;
};

TEST(PolynomialExpansion, OneSymbolOnDenseListsGivesTheTermByTermTree) {
  RandomUnivariate polynomials(65);
  const auto dense = [](const Expression& e) { return expand_univariate(e, sym("x")).has_value(); };
  EXPECT_GT(term_by_term_rounds(polynomials, 300, dense), 150);
}

}  // namespace
