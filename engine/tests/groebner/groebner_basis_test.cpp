// Buchberger's algorithm on records, the expression-level reduction, and
// random ideals checked against the defining properties of a Gröbner basis.
#include <random>

#include "polynomials/groebner/efficient_buchberger.hpp"
#include "polynomials/groebner/groebner_basis.hpp"
#include "polynomials/groebner/reduced_basis.hpp"
#include "reduced_reference.hpp"
#include "reference_buchberger.hpp"
#include "shared/standard_systems.hpp"
#include "support.hpp"

namespace groebner_test {
namespace {

GroebnerBasis record(std::initializer_list<std::string_view> generators, std::initializer_list<std::string_view> names,
                     MonomialOrder order = MonomialOrder::Lex) {
  std::vector<Expression> basis;
  for (auto g : generators) basis.push_back(parse(g));
  return GroebnerBasis(std::move(basis), vars(names), order);
}

Expression rational(std::int64_t n) { return Expression::number(Number::rational(mpq_class(n))); }

TEST(GroebnerComputeTest, SmallBasesAsSpecified) {
  auto empty = record({}, {"x"});
  ASSERT_TRUE(empty.compute());
  ASSERT_EQ(empty.basis().size(), 1u);
  EXPECT_EXPR(empty.basis()[0], Expression::integer(0));

  auto zero = record({"0", "0"}, {"x"});
  ASSERT_TRUE(zero.compute());
  EXPECT_EXPR(zero.basis()[0], Expression::integer(0));

  // The S-polynomial -2 stays; inter-reduction empties x - 1 and x + 1.
  auto inconsistent = record({"x - 1", "x + 1"}, {"x"});
  ASSERT_TRUE(inconsistent.compute());
  ASSERT_EQ(inconsistent.basis().size(), 1u);
  EXPECT_EXPR(inconsistent.basis()[0], rational(-2));

  // Nothing is made monic.
  auto linear = record({"2*x + 4"}, {"x"});
  ASSERT_TRUE(linear.compute());
  EXPECT_EXPR(linear.basis()[0], Expression::raw_add({Expression::raw_mul({rational(2), Expression::symbol("x")}),
                                                      rational(4)}));
  EXPECT_FALSE(linear.is_reduced());
}

TEST(GroebnerComputeTest, RefusesWhatIsNotAPolynomialAndKeepsTheBasis) {
  for (auto bad : {"sin(x)", "2.5*x", "x + z", "x^(-1)", "x^y"}) {
    auto r = record({"x - 1", bad}, {"x", "y"});
    auto result = r.compute();
    ASSERT_FALSE(result) << bad;
    EXPECT_EQ(result.error().fmt_debug().rfind("NotPolynomial { expression: ", 0), 0u) << bad;
    EXPECT_EQ(r.basis().size(), 2u);
  }
  auto big = record({"123456789012345678901234567890*x - 1"}, {"x"});
  ASSERT_TRUE(big.compute());
  EXPECT_EQ(big.basis().size(), 1u);
}

TEST(GroebnerComputeTest, PairLimitFailsWithTheSpecifiedError) {
  // The 142 monomials x^i·y^(141-i) form 10011 pairs whose S-polynomials
  // all vanish; the 10000th pair taken ends the computation.
  std::vector<Expression> gens;
  for (int i = 0; i <= 141; ++i)
    gens.push_back(parse("x^" + std::to_string(i + 1) + "*y^" + std::to_string(142 - i)));
  GroebnerBasis r(gens, vars({"x", "y"}), MonomialOrder::Lex);
  auto result = r.compute();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().fmt_debug(), "MaxIterationsReached { max_iterations: 10000 }");
  EXPECT_EQ(r.basis().size(), gens.size());
}

TEST(GroebnerMembershipTest, ContainsAndReduceWorkOnExpandedForms) {
  auto x_basis = record({"x"}, {"x"});
  EXPECT_TRUE(*x_basis.contains(parse("x^2")));
  EXPECT_FALSE(*x_basis.contains(parse("3")));

  // x^2 - 1 = (x + 1)(x - 1) reaches zero once the remainder is expanded.
  auto shifted = record({"x - 1"}, {"x"});
  EXPECT_TRUE(*shifted.contains(parse("x^2 - 1")));
  EXPECT_FALSE(*shifted.contains(parse("x^2 + 1")));

  auto twice = record({"x", "x^2"}, {"x"});
  ASSERT_TRUE(twice.reduce());
  ASSERT_EQ(twice.basis().size(), 1u);
  EXPECT_EXPR(twice.basis()[0], parse("x"));
  EXPECT_TRUE(twice.is_reduced());

  auto zeros = record({"0", "x"}, {"x"});
  ASSERT_TRUE(zeros.reduce());
  EXPECT_EQ(zeros.basis().size(), 1u);
  auto all_zero = record({"0"}, {"x"});
  ASSERT_TRUE(all_zero.reduce());
  EXPECT_TRUE(all_zero.basis().empty());

  auto vs = record({"x*y + z", "sin(w)"}, {"x"}).get_variables();
  ASSERT_EQ(vs.size(), 4u);
  EXPECT_EQ(vs[0].name(), "w");
  EXPECT_EQ(vs[3].name(), "z");
}

// ---- Random ideals

// One to four terms with exponents up to `max_exponent` and coefficients
// ±`max_numerator` over 1 … `max_denominator`.
SparsePolynomial random_polynomial(std::mt19937& rng, std::size_t n, int max_exponent, int max_numerator = 5,
                                   int max_denominator = 1) {
  SparsePolynomial p{{}, n};
  const int terms = std::uniform_int_distribution<int>(1, 4)(rng);
  for (int t = 0; t < terms; ++t) {
    Monomial m{std::vector<std::uint64_t>(n)};
    for (auto& e : m.exponents) e = std::uniform_int_distribution<int>(0, max_exponent)(rng);
    mpq_class c(std::uniform_int_distribution<int>(-max_numerator, max_numerator)(rng));
    if (max_denominator > 1) {
      c /= std::uniform_int_distribution<int>(1, max_denominator)(rng);
    }
    p.terms[m] += c;
  }
  std::erase_if(p.terms, [](const auto& t) { return sgn(t.second) == 0; });
  return p;
}

// min_count … 4 generators in min_vars … max_vars variables, each drawn by
// `draw` for the number of variables.
template <class Draw>
std::vector<SparsePolynomial> random_system(std::mt19937& rng, std::size_t min_vars, std::size_t max_vars,
                                            int min_count, Draw draw) {
  const std::size_t n = std::uniform_int_distribution<std::size_t>(min_vars, max_vars)(rng);
  std::vector<SparsePolynomial> gens;
  const int count = std::uniform_int_distribution<int>(min_count, 4)(rng);
  for (int k = 0; k < count; ++k) gens.push_back(draw(n));
  return gens;
}

const MonomialOrder kOrders[] = {MonomialOrder::Lex, MonomialOrder::Grlex, MonomialOrder::Grevlex};

bool reduces_to_zero(const SparsePolynomial& f, const std::vector<SparsePolynomial>& basis, MonomialOrder order) {
  auto r = normal_form(f, basis, order);
  return r && r->empty();
}

TEST(GroebnerPropertyTest, RandomIdealsGiveGroebnerBasesOfTheSameIdeal) {
  std::mt19937 rng(20261216);
  const auto& orders = kOrders;
  int checked = 0;
  for (int round = 0; round < 60; ++round) {
    // Square-free monomials in three variables keep lex computations short.
    const auto gens =
        random_system(rng, 2, 3, 2, [&](std::size_t n) { return random_polynomial(rng, n, n == 3 ? 1 : 2); });
    std::vector<std::vector<SparsePolynomial>> bases;
    for (auto order : orders) {
      auto b = groebner::buchberger(gens, order);
      ASSERT_TRUE(b) << b.error().describe();
      bases.push_back(b.value());
    }
    for (std::size_t o = 0; o < 3; ++o) {
      const auto& basis = bases[o];
      for (std::size_t i = 0; i < basis.size(); ++i) {
        ASSERT_FALSE(basis[i].empty());
        for (std::size_t j = i + 1; j < basis.size(); ++j)
          EXPECT_TRUE(reduces_to_zero(s_polynomial(basis[i], basis[j], orders[o]), basis, orders[o]))
              << "round " << round << " order " << o;
      }
      for (const auto& g : gens) {
        if (!g.empty()) {
          EXPECT_TRUE(reduces_to_zero(g, basis, orders[o])) << "round " << round;
        }
      }
      const std::size_t other = (o + 1) % 3;
      for (const auto& b : basis) EXPECT_TRUE(reduces_to_zero(b, bases[other], orders[other])) << "round " << round;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 60);
}

// Random systems of one to four variables (drawn by `draw`, by default with
// small rational coefficients), each order: the basis of the engine equals
// the one computed here step by step wherever that finishes.
template <class Expected, class Computed, class Draw>
void compare_on_random_systems(std::uint32_t seed, int rounds, Expected expected_basis, Computed engine_basis,
                               Draw draw) {
  std::mt19937 rng(seed);
  int compared = 0;
  for (int round = 0; round < rounds; ++round) {
    const auto gens = random_system(rng, 1, 4, 1, [&](std::size_t n) { return draw(rng, n); });
    for (auto order : kOrders) {
      auto expected = expected_basis(gens, order);
      if (!expected) continue;
      auto basis = engine_basis(gens, order);
      ASSERT_TRUE(basis) << "round " << round << ": " << basis.error().describe();
      ASSERT_EQ(basis.value().size(), expected->size()) << "round " << round;
      for (std::size_t k = 0; k < expected->size(); ++k)
        EXPECT_EQ(basis.value()[k].terms, (*expected)[k].terms) << "round " << round << " element " << k;
      ++compared;
    }
  }
  EXPECT_GE(compared, rounds * 2);
}
template <class Expected, class Computed>
void compare_on_random_systems(std::uint32_t seed, int rounds, Expected expected_basis, Computed engine_basis) {
  compare_on_random_systems(seed, rounds, expected_basis, engine_basis, [](std::mt19937& rng, std::size_t n) {
    return random_polynomial(rng, n, n <= 2 ? 3 : 2, 9, 3);
  });
}

// The kernel's shortcuts (settled pairs, the modular guess, verification
// out of turn, the reduced basis's leading monomials, inter-reduction by
// leading monomials) leave its basis exactly the step-by-step one.
TEST(GroebnerPropertyTest, RandomSystemsGiveTheStepByStepBasis) {
  compare_on_random_systems(
      36108, 80, [](const auto& gens, MonomialOrder order) { return ReferenceBuchberger(order, 4000).basis(gens); },
      [](const auto& gens, MonomialOrder order) { return groebner::buchberger(gens, order); });
}

// Integer coefficients on both sides of 2^62, where the kernel passes from
// 128-bit arithmetic to GMP's, and small ones beside them.
TEST(GroebnerPropertyTest, CoefficientsAroundTheWordSizeGiveTheStepByStepBasis) {
  const mpz_class edge = mpz_class(1) << 62;
  compare_on_random_systems(
      62062, 60, [](const auto& gens, MonomialOrder order) { return ReferenceBuchberger(order, 4000).basis(gens); },
      [](const auto& gens, MonomialOrder order) { return groebner::buchberger(gens, order); },
      [&](std::mt19937& rng, std::size_t n) {
        SparsePolynomial p = random_polynomial(rng, n, n <= 2 ? 3 : 2);
        for (auto& [m, c] : p.terms) {
          const auto near = static_cast<long>(rng() % 4);
          const mpz_class sizes[] = {mpz_class(1 + near), edge - 1 - near, edge + near, (edge << 2) - near};
          c = sgn(c) * sizes[rng() % 4];
        }
        return p;
      });
}

TEST(GroebnerPropertyTest, RandomSystemsGiveTheReducedBasis) {
  compare_on_random_systems(
      71090, 60, [](const auto& gens, MonomialOrder order) { return reference_reduced_basis(gens, order, 3000); },
      [](const auto& gens, MonomialOrder order) { return groebner::reduced_groebner_basis(gens, order); });
}

// Through the record: the step-by-step basis of katsura-4 and katsura-5
// and, where the step-by-step loop passes its work bound, the reduced basis
// of cyclic-5, each a Gröbner basis of the ideal of its generators.
TEST(GroebnerPropertyTest, StandardSystemsGiveGroebnerBasesOfTheirIdeals) {
  struct Case {
    std::vector<std::string> texts;
    std::string prefix;
    bool reduced;
  };
  for (const auto& [texts, prefix, reduced] :
       {Case{test_support::katsura_texts(4), "u", false}, Case{test_support::cyclic_texts(5), "x", true},
        Case{test_support::katsura_texts(5), "u", false}}) {
    // As many variables as generators.
    std::vector<Symbol> variables;
    for (std::size_t i = 0; i < texts.size(); ++i) variables.push_back(Symbol::scalar(prefix + std::to_string(i)));
    std::vector<Expression> expressions;
    std::vector<SparsePolynomial> gens;
    for (const auto& t : texts) {
      expressions.push_back(parse(t));
      gens.push_back(sparse(t, variables));
    }
    GroebnerBasis record(expressions, variables, MonomialOrder::Grevlex);
    auto done = record.compute();
    ASSERT_TRUE(done) << texts[0] << ": " << done.error().fmt_debug();
    std::vector<SparsePolynomial> basis;
    for (const auto& e : record.basis()) basis.push_back(*sparse_from_expression(e, variables));
    EXPECT_EQ(is_reduced(basis, MonomialOrder::Grevlex), reduced) << texts[0];
    auto expected = reference_reduced_basis(gens, MonomialOrder::Grevlex);
    ASSERT_TRUE(expected) << texts[0];
    EXPECT_TRUE(is_groebner_basis_of(basis, *expected, MonomialOrder::Grevlex)) << texts[0];
    // The reduced basis is unique: equal to the one computed here, every
    // element lies in the ideal and generates it.
    if (reduced) {
      ASSERT_EQ(basis.size(), expected->size()) << texts[0];
      for (std::size_t k = 0; k < basis.size(); ++k) EXPECT_EQ(basis[k].terms, (*expected)[k].terms) << texts[0];
    }
  }
}

}  // namespace
}  // namespace groebner_test
