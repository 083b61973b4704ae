// The gcd in one variable through the gcd of values at a power of two, at
// degrees up to and past those of the remainder sequences: against gcds
// known by construction, whose coprimality the test proves by its own
// Euclidean algorithm modulo a prime.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include <gmpxx.h>

#include "core/gcd.hpp"
#include "core/power_of_two_digits.hpp"
#include "polynomial/support.hpp"
#include "polynomials/big_poly.hpp"
#include "polynomials/heuristic_gcd.hpp"
#include "polynomials/modular_gcd.hpp"
#include "polynomials/polynomial_gcd.hpp"
#include "polynomials/power_of_two_division.hpp"

namespace heuristic_gcd_test {

using namespace polynomial_test;
using Coeffs = std::vector<mpz_class>;

Coeffs random_coeffs(gmp_randclass& random, std::size_t degree, unsigned long bits) {
  Coeffs p(degree + 1);
  for (auto& c : p) c = random.get_z_bits(bits) - (mpz_class(1) << (bits - 1));
  while (p.back() == 0) p.back() = random.get_z_bits(bits);
  return p;
}

Coeffs times(const Coeffs& a, const Coeffs& b) {
  Coeffs out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) mpz_addmul(out[i + j].get_mpz_t(), a[i].get_mpz_t(), b[j].get_mpz_t());
  return out;
}

Coeffs primitive(Coeffs p) {
  mpz_class content = 0;
  for (const auto& c : p) content = gcd(content, c);
  if (p.back() < 0) content = -content;
  for (auto& c : p) c /= content;
  return p;
}

// Whether a and b have no common factor: their gcd modulo a prime that
// divides neither leading coefficient is 1, by the Euclidean algorithm on
// residues (a common factor over the rationals would survive modulo p).
bool coprime(const Coeffs& a, const Coeffs& b) {
  const unsigned long p = 2147483629;
  using Residues = std::vector<unsigned long>;
  const auto image = [&](const Coeffs& f) {
    Residues r;
    for (const auto& c : f) r.push_back(mpz_fdiv_ui(c.get_mpz_t(), p));
    while (!r.empty() && r.back() == 0) r.pop_back();
    return r;
  };
  const auto inverse = [&](unsigned long v) {
    mpz_class r, m(static_cast<unsigned long>(p));
    mpz_class value(v);
    mpz_invert(r.get_mpz_t(), value.get_mpz_t(), m.get_mpz_t());
    return r.get_ui();
  };
  Residues f = image(a), g = image(b);
  if (f.size() != a.size() || g.size() != b.size()) return false;
  while (!g.empty()) {
    const unsigned long lead = inverse(g.back());
    while (f.size() >= g.size()) {
      const unsigned long q = static_cast<unsigned __int128>(f.back()) * lead % p;
      const std::size_t shift = f.size() - g.size();
      for (std::size_t j = 0; j < g.size(); ++j)
        f[shift + j] = (f[shift + j] + p - static_cast<unsigned __int128>(q) * g[j] % p) % p;
      while (!f.empty() && f.back() == 0) f.pop_back();
    }
    std::swap(f, g);
  }
  return f.size() == 1;
}

std::vector<std::int64_t> words(const Coeffs& p) {
  std::vector<std::int64_t> out;
  for (const auto& c : p) out.push_back(c.get_si());
  return out;
}

Expression tree_of(const Coeffs& p) { return big_poly_to_expression(BigRationalCoeffs(p.begin(), p.end()), x); }

// gcd(a·g, b·g) is g made primitive when a and b are coprime, from degree
// 10 to past the remainder sequences' 1,000, with small and wide
// coefficients; the entry points of expressions agree past degree 1,000.
// Two products a·g and b·g of random coprime cofactors of degrees a and b
// (coefficients of `bits` bits) and a random g of degree g (`g_bits`).
struct ProductCase {
  std::size_t a, b, g;
  unsigned long bits, g_bits;
};
struct Products {
  Coeffs ag, bg, g;
};
Products products_of(gmp_randclass& random, const ProductCase& c) {
  const Coeffs a = random_coeffs(random, c.a, c.bits), b = random_coeffs(random, c.b, c.bits);
  EXPECT_TRUE(coprime(a, b)) << c.a;
  const Coeffs g = random_coeffs(random, c.g, c.g_bits);
  return {times(a, g), times(b, g), g};
}

TEST(HeuristicGcd, GcdOfProductsIsTheCommonFactor) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(65);
  for (const ProductCase c : {ProductCase{10, 12, 5, 5, 5}, {60, 50, 70, 5, 5}, {200, 180, 120, 40, 200},
                              {400, 400, 400, 5, 5}, {700, 600, 500, 5, 70}, {2500, 2400, 1500, 5, 5}}) {
    const auto [ag, bg, g] = products_of(random, c);
    const auto found = heuristic_gcd(ag, bg);
    ASSERT_TRUE(found) << c.a;
    EXPECT_EQ(*found, primitive(g)) << c.a;
    if (c.a + c.g <= kMaxDensePolyDegree && c.g_bits > 5) continue;
    // Through the expressions: the content of both products is not part
    // of the gcd.
    auto general = polynomial_gcd(tree_of(ag), tree_of(bg));
    ASSERT_TRUE(general.ok()) << c.a;
    EXPECT_EQ(general.value(), tree_of(primitive(g))) << c.a;
  }
}

// The shapes a ξ narrower than the operands' coefficients meets, to
// degree 5,000: a gcd and cofactors of like size (the candidate and both
// quotients read at the narrow ξ), a gcd of low degree (the narrow
// candidate misses, its digits too narrow for the common factor of the
// values), a gcd that is most of each operand, a narrow gcd beside wide
// cofactors (the quotients read again at the operands' digits), and wide
// coefficients.
TEST(HeuristicGcd, NarrowValuesGiveTheGcdOfProducts) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(70);
  for (const ProductCase c : {ProductCase{5000, 5000, 5000, 5, 5}, {3000, 2900, 3, 5, 3}, {40, 30, 3000, 5, 5},
                              {50, 40, 2000, 30, 2}, {1500, 1400, 1200, 60, 60}, {4000, 3900, 2000, 3, 12}}) {
    const auto [ag, bg, g] = products_of(random, c);
    const auto found = heuristic_gcd(ag, bg);
    ASSERT_TRUE(found) << c.a;
    EXPECT_EQ(*found, primitive(g)) << c.a;
    if (widest_coefficient_bits(ag) + 2 > kMaxWordDigitBits || widest_coefficient_bits(bg) + 2 > kMaxWordDigitBits)
      continue;
    const auto in_words = heuristic_gcd(words(ag), words(bg));
    ASSERT_TRUE(in_words) << c.a;
    EXPECT_EQ(*in_words, words(primitive(g))) << c.a;
  }
}

// In machine words the heuristic gcd gives what it gives over whole
// numbers, and leaves to them what words cannot hold: a coefficient of
// -2^63, or a ξ past 62 bits.
TEST(HeuristicGcd, MachineWordsAgreeWithWholeNumbers) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(68);
  for (const auto& [degree, bits] : {std::pair{60ul, 6ul}, {300ul, 20ul}, {1500ul, 4ul}, {100ul, 25ul}}) {
    const Coeffs a = random_coeffs(random, degree, bits), b = random_coeffs(random, degree + 7, bits);
    const Coeffs g = random_coeffs(random, degree / 2, bits);
    const Coeffs ag = times(a, g), bg = times(b, g);
    ASSERT_LE(widest_coefficient_bits(ag) + 2, kMaxWordDigitBits) << degree;
    const auto whole = heuristic_gcd(ag, bg);
    const auto in_words = heuristic_gcd(words(ag), words(bg));
    ASSERT_TRUE(whole && in_words) << degree;
    EXPECT_EQ(*in_words, words(*whole)) << degree;
  }
  // (2^61 − 1 + x^60)·(1 + x) and (2^61 − 1 + x)·(1 + x): ξ of 63 bits.
  const mpz_class m = (mpz_class(1) << 61) - 1;
  Coeffs wide(62, 0), other{m, m + 1, 1};
  wide[0] = wide[1] = m;
  wide[60] = wide[61] = 1;
  EXPECT_FALSE(heuristic_gcd(words(wide), words(other)));
  EXPECT_EQ(heuristic_gcd(wide, other), (Coeffs{1, 1}));
  std::vector<std::int64_t> lowest(60, 1);
  lowest[0] = std::numeric_limits<std::int64_t>::min();
  EXPECT_FALSE(heuristic_gcd(lowest, std::vector<std::int64_t>(55, 1)));
}

// Where the values at a power of two pass their bound (wide coefficients
// past degree 2,000), the modular gcd within its work settles what the
// heuristic refuses: the common factor of products, and 1 for b = a·c + 1,
// prime to a (which the heuristic shows as well, at a ξ past the roots of
// a). Past the work, or past the values of its trial divisions, it refuses
// before any prime.
TEST(HeuristicGcd, ModularGcdSettlesWideCoefficients) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(69);
  const auto prime_to = [&](const Coeffs& a, std::size_t degree) {
    Coeffs b = times(a, random_coeffs(random, degree, 1000));
    b[0] += 1;
    return b;
  };
  // a monic: the leading coefficients share little, and few primes settle
  // the gcd.
  Coeffs a = random_coeffs(random, 900, 1000);
  a.back() = 1;
  const Coeffs b = prime_to(a, 300), g = random_coeffs(random, 1200, 6);
  const Coeffs ag = times(a, g), bg = times(b, g);
  EXPECT_FALSE(heuristic_gcd(ag, bg));
  EXPECT_EQ(bounded_modular_gcd(ag, bg), primitive(g));
  // Values at the digits of a·c + 1 would pass the bound, but a ξ past the
  // roots' bound of a alone shows the two coprime.
  const Coeffs coprime = prime_to(a, 1200);
  EXPECT_EQ(heuristic_gcd(a, coprime), Coeffs{1});
  EXPECT_EQ(bounded_modular_gcd(a, coprime), Coeffs{1});
  Coeffs wide(17000, 0), other(17000, 0);
  wide.front() = wide.back() = other.back() = mpz_class(1) << 1500;
  other[1] = 1;
  EXPECT_FALSE(bounded_modular_gcd(wide, other));
  // Within the work, but past the values a trial division may take.
  Coeffs longer(30000, 0), linear{mpz_class(1) << 1500, 1};
  longer.front() = longer.back() = mpz_class(1) << 1500;
  EXPECT_FALSE(bounded_modular_gcd(longer, linear));
}

// Operands without a common factor give 1; a constant operand gives 1.
TEST(HeuristicGcd, CoprimeAndConstantOperands) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(66);
  const Coeffs a = random_coeffs(random, 300, 8), b = random_coeffs(random, 250, 8);
  ASSERT_TRUE(coprime(a, b));
  EXPECT_EQ(heuristic_gcd(a, b), Coeffs{1});
  EXPECT_EQ(heuristic_gcd(a, Coeffs{6}), Coeffs{1});
}

// gcd(x^m − 1, x^n − 1) = x^gcd(m, n) − 1 at degrees past 1,000; past
// the dense gcd's degree the general gcd's bound refuses.
TEST(HeuristicGcd, CyclotomicProductsPastTheRemainderSequences) {
  for (const auto& [m, n] : {std::pair{1100, 550}, {10000, 6000}, {4096, 1023}, {30030, 2310}}) {
    const Expression a = P("x^" + std::to_string(m) + " - 1"), b = P("x^" + std::to_string(n) + " - 1");
    const Expression expected = P("x^" + std::to_string(std::gcd(m, n)) + " - 1");
    EXPECT_EQ(quorvane::gcd(a, b), expected) << m << " " << n;
    EXPECT_EQ(polynomial_gcd(a, b).value(), expected) << m << " " << n;
  }
  EXPECT_EQ(quorvane::gcd(P("x^1001 + x"), P("x^2 + x")), P("x"));
  EXPECT_EQ(quorvane::gcd(P("x^100001 - 1"), P("x^2 - 1")), num(1));
}

// Past degree 1,000 the cofactors divide exactly and the lcm is the
// product over the gcd: (x^1100 − 1, x^550 − 1) share x^550 − 1.
TEST(HeuristicGcd, CofactorsAndLcmPastTheRemainderSequences) {
  const Expression a = P("x^1100 - 1"), b = P("x^550 - 1");
  const auto triple = polynomial_cofactors(a, b);
  ASSERT_TRUE(triple.ok());
  EXPECT_EQ(triple.value()[0], b);
  EXPECT_EQ(triple.value()[1], P("x^550 + 1"));
  EXPECT_EQ(triple.value()[2], num(1));
  const auto lcm = polynomial_lcm(a, b);
  ASSERT_TRUE(lcm.ok());
  EXPECT_EQ(lcm.value(), a);
  // gcd(x^1100 − 1, x^770 − 1) = x^110 − 1, so lcm·(x^110 − 1) is the product.
  const auto wider = polynomial_lcm(a, P("x^770 - 1"));
  ASSERT_TRUE(wider.ok());
  EXPECT_EQ(expand(Expression::mul({wider.value(), P("x^110 - 1")})), expand(Expression::mul({a, P("x^770 - 1")})));
}

Coeffs flat_digits(const mpz_class& value, std::size_t bits) {
  FlatIntegers digits = balanced_flat_digits(value, bits);
  Coeffs out;
  for (const __mpz_struct& d : digits.values()) out.emplace_back(&d);
  return out;
}

// The values at a power of two hold the polynomial digit by digit, and the
// balanced digits give it back, signs and carries included.
TEST(PowerOfTwoDigits, ValuesAndDigitsRoundTrip) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(67);
  for (const unsigned long bits : {2ul, 7ul, 33ul, 62ul, 64ul, 65ul, 200ul}) {
    for (int round = 0; round < 20; ++round) {
      Coeffs p = random_coeffs(random, 1 + round * 3, bits - 1);
      if (round % 3 == 0) p[0] = mpz_class(1) << (bits - 1);  // the top of the balanced range
      p.back() = abs(p.back());                                // a positive value
      mpz_class expected = 0;
      for (std::size_t i = p.size(); i-- > 0;) expected = (expected << bits) + p[i];
      const mpz_class value = value_at_power_of_two(p, bits);
      ASSERT_EQ(value, expected) << bits;
      EXPECT_EQ(balanced_digits(value, bits), p) << bits;
      // A negative value: the digits of its magnitude, negated.
      const Coeffs negated = balanced_digits(-value, bits);
      ASSERT_EQ(negated.size(), p.size());
      for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(negated[i], -p[i]) << bits;
      EXPECT_EQ(flat_digits(value, bits), p) << bits;
      EXPECT_EQ(flat_digits(-value, bits), negated) << bits;
      if (bits <= kMaxWordDigitBits) {
        EXPECT_EQ(value_at_power_of_two(words(p), bits), value) << bits;
        EXPECT_EQ(balanced_word_digits(value, bits), words(p)) << bits;
        EXPECT_EQ(balanced_word_digits(-value, bits), words(negated)) << bits;
      }
    }
  }
  EXPECT_TRUE(balanced_digits(0, 8).empty());
  EXPECT_TRUE(flat_digits(0, 8).empty());
  // Zeros after a negative digit (a digit of all ones with a carry in),
  // the top of the range after one, and digits of all ones.
  for (const unsigned long bits : {4ul, 63ul, 64ul, 128ul, 130ul}) {
    const mpz_class half = mpz_class(1) << (bits - 1);
    for (const Coeffs& p : {Coeffs{-3, 0, 0, 5}, Coeffs{-1, 0, half, -1, 0, 0, 1}, Coeffs{half - 1, -(half - 1), 1 - half, 0, -1, 1}}) {
      mpz_class value = 0;
      for (std::size_t i = p.size(); i-- > 0;) value = (value << bits) + p[i];
      EXPECT_EQ(flat_digits(value, bits), p) << bits;
      EXPECT_EQ(balanced_digits(value, bits), p) << bits;
    }
  }
}

// Coefficients wider than the digits overlap those above them and add to
// them: the value is Σ c_i·2^(bits·i) all the same, carries and signs
// included (Horner's rule here); words of 60 bits and of more meet both
// ways the words are summed.
TEST(PowerOfTwoDigits, WideCoefficientsAddAcrossDigits) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(71);
  for (const unsigned long bits : {1ul, 5ul, 63ul, 64ul, 130ul}) {
    for (const unsigned long width : {bits + 1, 2 * bits + 7, 3 * bits + 64, 60ul, 61ul, 63ul}) {
      Coeffs p = random_coeffs(random, 40, width);
      p[3] = -(mpz_class(1) << width) + 1;  // a carry that runs across the digits above
      mpz_class expected = 0;
      for (std::size_t i = p.size(); i-- > 0;) expected = (expected << bits) + p[i];
      EXPECT_EQ(value_at_power_of_two(p, bits), expected) << bits << " " << width;
      if (width <= 63) {
        EXPECT_EQ(value_at_power_of_two(words(p), bits), expected) << bits << " " << width;
      }
    }
  }
  const std::vector<std::int64_t> lowest{std::numeric_limits<std::int64_t>::min(), -1, 1};
  EXPECT_EQ(value_at_power_of_two(lowest, 3), -(mpz_class(1) << 63) - 8 + 64);
}

// A product read at one more point besides one where the values agree:
// p = q·g + (x − 2^k)·e agrees with q·g at 2^k only, and the second point
// tells them apart; without the term they are proven equal.
TEST(PowerOfTwoDivision, AgreeingValuesProveOnlyTogetherWithASecondPoint) {
  gmp_randclass random(gmp_randinit_mt);
  random.seed(72);
  for (const std::size_t k : {3ul, 6ul, 20ul}) {
    const Coeffs q = random_coeffs(random, 300, 5), g = random_coeffs(random, 200, 5);
    const Coeffs product = times(q, g);
    Coeffs p = product;
    const Coeffs e = random_coeffs(random, 10, 3);
    for (std::size_t i = 0; i < e.size(); ++i) {
      p[i + 1] += e[i];
      p[i] -= e[i] * (mpz_class(1) << k);
    }
    ASSERT_EQ(value_at_power_of_two(p, k), value_at_power_of_two(product, k));
    EXPECT_FALSE(product_is(q, g, p, k)) << k;
    EXPECT_FALSE(product_is(words(q), words(g), words(p), k)) << k;
    EXPECT_TRUE(product_is(q, g, product, k)) << k;
    EXPECT_TRUE(product_is(q, g, product)) << k;
  }
}

}  // namespace heuristic_gcd_test
