// Exact numbers combine in sums, products and like-term coefficients
// whatever kind holds them (Integer, BigInteger, Rational), and equal values
// are equal, zero and alike.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "builders.hpp"
#include "core/zero_one.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/exact_rational.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

Expression neg(Expression e) { return Expression::neg(std::move(e)); }

using test_support::x, test_support::y;
const Expression two_64_literal = big("18446744073709551616");
const Expression two_64_power = pow(num(2), num(64));

TEST(ExactNumbers, CombineWhateverKindHoldsThem) {
  const struct {
    const char* what;
    Expression actual;
    Expression expected;
  } cases[] = {
      {"power minus literal", add({two_64_power, neg(two_64_literal)}), num(0)},
      {"literal plus one", add({two_64_literal, num(1)}), big("18446744073709551617")},
      {"two times literal", mul({num(2), two_64_literal}), big("36893488147419103232")},
      {"literal times a half", mul({big("9223372036854775808"), rat(1, 2)}), num(INT64_C(4611686018427387904))},
      {"like terms with literal coefficients", add({mul({x, two_64_literal}), mul({x, two_64_literal})}),
       raw_mul({big("36893488147419103232"), x})},
      {"power and literal coefficients cancel", add({mul({two_64_power, x}), neg(mul({two_64_literal, x}))}), num(0)},
      {"negated 2^63 is the 64-bit minimum", neg(big("9223372036854775808")), num(INT64_MIN)},
      {"big integers below the 64-bit range", add({big("-9223372036854775809"), num(1)}), num(INT64_MIN)},
      {"literal thirds", add({mul({two_64_literal, rat(1, 3)}), rat(1, 3)}),
       Expression::big_rational(mpq_class("18446744073709551617/3"))},
      {"literal thirds that are whole", add({mul({two_64_literal, rat(1, 3)}), rat(2, 3)}),
       Expression::big_rational(mpq_class("6148914691236517206"))},
      {"literal squared", pow(two_64_literal, num(2)), Expression::big_rational(mpq_class(mpz_class(1) << 128))},
      {"literal squared equals the power squared", pow(two_64_literal, num(2)), pow(two_64_power, num(2))},
      {"literal reciprocal", pow(two_64_literal, num(-2)),
       Expression::big_rational(mpq_class(mpz_class(1), mpz_class(1) << 128))},
      {"literal to a symbol stays a power", pow(two_64_literal, x), raw_pow(two_64_literal, x)},
      {"like powers cancel to a number", mul({num(2), y, pow(y, num(-1))}), num(2)},
      {"like powers cancel leaving a symbol", mul({x, y, pow(y, num(-1))}), x},
  };
  for (const auto& c : cases) EXPECT_EQ(text(c.actual), text(c.expected)) << c.what;
}

TEST(ExactNumbers, EqualValuesAreEqualZeroAndAlike) {
  EXPECT_EQ(two_64_power, two_64_literal);
  EXPECT_EQ(expression_order(two_64_power, two_64_literal), Ordering::Equal);
  EXPECT_TRUE(is_zero(add({two_64_power, neg(two_64_literal)})));
  EXPECT_TRUE(is_zero(Expression::big_rational(mpq_class(0))));
  // Powers of x whose exponents are one value held by two kinds are like
  // factors and like terms.
  EXPECT_EQ(text(mul({pow(x, two_64_power), pow(x, neg(two_64_literal))})), text(num(1)));
  EXPECT_EQ(text(add({pow(x, two_64_power), neg(pow(x, two_64_literal))})), text(num(0)));
}

// Random exact numbers of every kind and size, summed and multiplied in
// random groupings: simplification gives one number, the value GMP computes.
class ExactNumberMaker {
 public:
  explicit ExactNumberMaker(unsigned seed) : rng_(seed) {}

  // An exact number expression and its value.
  std::pair<Expression, mpq_class> make() {
    switch (pick(7)) {
      case 0: {
        const std::int64_t v = std::uniform_int_distribution<std::int64_t>(INT64_MIN, INT64_MAX)(rng_);
        return {num(v), mpq_class(mpz_from_int(v))};
      }
      case 1: {  // near the ends of the 64-bit range
        const std::int64_t k = pick(4);
        const std::int64_t v = pick(2) ? INT64_MAX - k : INT64_MIN + k;
        return {num(v), mpq_class(mpz_from_int(v))};
      }
      case 2: {  // a literal beyond 64 bits
        mpz_class v = random_big(65 + pick(100));
        if (pick(2)) v = -v;
        return {Expression(Number::big_integer(v)), mpq_class(v)};
      }
      case 3: {
        const std::int64_t n = std::uniform_int_distribution<std::int64_t>(-1000, 1000)(rng_);
        const std::int64_t d = 1 + pick(999);
        mpq_class q(n, d);
        q.canonicalize();
        return {Expression::rational(n, d), q};
      }
      case 4: {  // a rational with big parts
        mpq_class q(random_big(40 + pick(90)), random_big(1 + pick(90)) + 1);
        q.canonicalize();
        return {Expression::big_rational(q), q};
      }
      case 5: {  // a computed power, an Integer or a whole Rational
        const int e = 1 + pick(130);
        const std::int64_t b = pick(2) ? 2 : -3;
        mpz_class v;
        mpz_pow_ui(v.get_mpz_t(), mpz_from_int(b).get_mpz_t(), static_cast<unsigned long>(e));
        return {pow(num(b), num(e)), mpq_class(v)};
      }
      default: {  // a whole rational built directly
        const mpz_class v = random_big(1 + pick(120));
        return {Expression::big_rational(mpq_class(v)), mpq_class(v)};
      }
    }
  }

  // A sum or product of 2 to 5 parts, each a number or a nested sum or
  // product; raw nodes, so simplification does the whole work.
  std::pair<Expression, mpq_class> combination(int depth) {
    const bool sum = pick(2) == 0;
    const int parts = 2 + pick(4);
    std::vector<Expression> items;
    mpq_class value = sum ? 0 : 1;
    for (int i = 0; i < parts; ++i) {
      auto [e, v] = depth > 0 && pick(3) == 0 ? combination(depth - 1) : make();
      items.push_back(std::move(e));
      if (sum) value += v;
      else value *= v;
    }
    return {sum ? raw_add(std::move(items)) : raw_mul(std::move(items)), value};
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  mpz_class random_big(int bits) {
    mpz_class v = 1;
    for (int i = 1; i < bits; ++i) v = 2 * v + pick(2);
    return v;
  }

  std::mt19937 rng_;
};

TEST(ExactNumbers, RandomSumsAndProductsReduceToTheExactValue) {
  ExactNumberMaker maker(2024);
  for (int round = 0; round < 1500; ++round) {
    const auto [e, value] = maker.combination(2);
    const Expression s = e.simplify();
    ASSERT_TRUE(s.is_number()) << text(e) << " -> " << text(s);
    const std::optional<mpq_class> got = exact_value(s);
    ASSERT_TRUE(got) << text(s);
    ASSERT_EQ(*got, value) << text(e) << " -> " << text(s);
    // The value is equal to every exact kind that holds it.
    ASSERT_EQ(s, Expression::big_rational(value)) << text(s);
    if (value.get_den() == 1) {
      ASSERT_EQ(s, Expression::big_integer(value.get_num())) << text(s);
    }
  }
}

TEST(ExactNumbers, RandomLikeTermCoefficientsCombineExactly) {
  ExactNumberMaker maker(77);
  for (int round = 0; round < 500; ++round) {
    std::vector<Expression> terms;
    mpq_class coefficient = 0;
    const int count = 2 + maker.pick(5);
    for (int i = 0; i < count; ++i) {
      auto [c, v] = maker.make();
      terms.push_back(maker.pick(2) ? raw_mul({c, x}) : raw_mul({x, c}));
      coefficient += v;
    }
    const Expression s = raw_add(terms).simplify();
    if (coefficient == 0) {
      ASSERT_EQ(s, num(0)) << text(s);
      continue;
    }
    if (coefficient == 1) {
      ASSERT_EQ(s, x) << text(s);
      continue;
    }
    ASSERT_TRUE(s.is_mul() && s.operands().size() == 2 && s.operands()[1] == x) << text(s);
    const std::optional<mpq_class> got = exact_value(s.operands()[0]);
    ASSERT_TRUE(got && *got == coefficient) << text(s);
  }
}

}  // namespace

// Numerators and denominators around the 64-bit limits, in and out of
// lowest terms, with either sign of the denominator.
class WordEdgeFractions {
 public:
  explicit WordEdgeFractions(std::uint32_t seed) : rng_(seed) {}

  // A Rational (or, now and then, an Integer) and its exact value.
  std::pair<Expression, mpq_class> next() {
    if (pick(6) == 0) {
      const std::int64_t v = part();
      return {num(v), mpq_class(mpz_from_int(v))};
    }
    const mpz_class n = mpz_from_int(part());
    mpz_class d = mpz_from_int(part());
    if (d == 0) d = 1;
    if (pick(8) == 0) d *= mpz_class("18446744073709551629");  // beyond 64 bits
    mpq_class raw;
    raw.get_num() = n;
    raw.get_den() = d;
    mpq_class value(n, d);
    value.canonicalize();
    return {Expression::big_rational(raw), value};
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::int64_t part() {
    switch (pick(7)) {
      case 0: return std::numeric_limits<std::int64_t>::max() - pick(3);
      case 1: return std::numeric_limits<std::int64_t>::min() + pick(3);
      case 2: return static_cast<std::int64_t>(rng_() % 4294967311ULL) * (pick(2) ? 6 : -10);
      case 3: return INT64_C(1) << (32 + pick(30));
      default: return pick(41) - 20;
    }
  }

  std::mt19937_64 rng_;
};

// The word-sized fast paths of exact rationals and of the number order give
// what GMP gives.
TEST(ExactNumbers, WordSizedRationalsFollowGmp) {
  WordEdgeFractions source(404);
  for (int round = 0; round < 3000; ++round) {
    auto [first, value] = source.next();
    if (first.is_integer()) continue;
    std::optional<ExactRational> r = ExactRational::of(first);
    ASSERT_TRUE(r) << text(first);
    for (int step = 0; step < 6; ++step) {
      ASSERT_EQ(r->to_mpq(), value) << text(first) << " step " << step;
      ASSERT_EQ(r->bits(), rational_bits(value));
      ASSERT_EQ(r->sign(), sgn(value));
      const bool whole = value.get_den() == 1 && fits_int64(value.get_num());
      ASSERT_EQ(r->whole_value().has_value(), whole);
      if (whole) {
        ASSERT_EQ(*r->whole_value(), mpz_get_si(value.get_num_mpz_t()));
      }
      auto [operand, v] = source.next();
      const ExactRational o = operand.is_integer() ? ExactRational(ExactInteger(operand.integer_value()))
                                                   : *ExactRational::of(operand);
      if (round % 2) {
        r->add(o);
        value += v;
      } else {
        r->multiply(o);
        value *= v;
      }
    }
  }
  for (int round = 0; round < 5000; ++round) {
    const auto [a, va] = source.next();
    const auto [b, vb] = source.next();
    const int expected = cmp(va, vb);
    const Ordering o = expression_order(a, b);
    ASSERT_EQ(static_cast<int>(o), (expected > 0) - (expected < 0)) << text(a) << " vs " << text(b);
  }
  // Whether an integer fits a word, and the word fraction of a Rational as
  // it stands (its denominator positive), as GMP reads them.
  for (const char* edge : {"9223372036854775807", "9223372036854775808", "-9223372036854775808",
                           "-9223372036854775809", "18446744073709551615", "18446744073709551616", "0", "-1"}) {
    const mpz_class z(edge);
    EXPECT_EQ(fits_int64(z), mpz_fits_slong_p(z.get_mpz_t()) != 0) << edge;
  }
  for (int round = 0; round < 3000; ++round) {
    const Expression e = source.next().first;
    if (!e.is_rational()) continue;
    const mpz_class &n = e.rational_value().get_num(), &d = e.rational_value().get_den();
    const bool words = sgn(d) > 0 && mpz_fits_slong_p(n.get_mpz_t()) && mpz_fits_slong_p(d.get_mpz_t());
    const std::optional<WordFraction> f = word_fraction(e);
    ASSERT_EQ(f.has_value(), words) << text(e);
    if (words) {
      ASSERT_TRUE(f->num == mpz_get_si(n.get_mpz_t()) && f->den == mpz_get_si(d.get_mpz_t())) << text(e);
    }
  }
}
