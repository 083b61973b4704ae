// Products of polynomials through slots of whole limbs against the
// schoolbook product worked out here on GMP integers: every length from one
// coefficient to hundreds, coefficients from one bit to several limbs, of
// one sign or both, with gaps, and a factor of one-limb coefficients (the
// product taken as rows) or the same factor twice (a square).
#include "core/limb_slots.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include <gmpxx.h>

namespace {

using namespace quorvane;
using Coefficients = std::vector<mpz_class>;

Coefficients schoolbook(const Coefficients& a, const Coefficients& b) {
  Coefficients out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
  while (!out.empty() && out.back() == 0) out.pop_back();
  return out;
}

std::vector<__mpz_struct> records(const Coefficients& p) {
  std::vector<__mpz_struct> out;
  for (const mpz_class& c : p) out.push_back(*c.get_mpz_t());
  return out;
}

std::size_t widest(const Coefficients& p) {
  std::size_t bits = 0;
  for (const mpz_class& c : p) bits = std::max(bits, c == 0 ? std::size_t{0} : mpz_sizeinbase(c.get_mpz_t(), 2));
  return bits;
}

// The slot the expansion takes for a·b: past every coefficient the product
// can have, with the sign and a bit to spare.
std::size_t slot_for(const Coefficients& a, const Coefficients& b) {
  return slot_limbs(widest(a) + widest(b) + static_cast<std::size_t>(std::bit_width(std::min(a.size(), b.size()))) + 2);
}

enum class Signs { Positive, Negative, Mixed };

class RandomPolynomials {
 public:
  explicit RandomPolynomials(unsigned seed) : rng_(seed), bits_(gmp_randinit_mt) { bits_.seed(seed); }

  // `length` coefficients up to `bits` bits (the top one nonzero), about a
  // third of them zero where `gaps`.
  Coefficients next(std::size_t length, std::size_t bits, Signs signs, bool gaps) {
    Coefficients p(length);
    for (std::size_t i = 0; i < length; ++i) {
      if (gaps && pick(3) == 0 && i + 1 < length) continue;
      mpz_class c = bits_.get_z_bits(1 + pick(bits));
      if (c == 0) c = 1;
      const bool negative = signs == Signs::Negative || (signs == Signs::Mixed && pick(2) == 0);
      p[i] = negative ? mpz_class(-c) : c;
    }
    return p;
  }

  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  Signs signs() { return static_cast<Signs>(pick(3)); }
  // Lengths from 1 to 300, most of them short.
  std::size_t length() { return pick(4) == 0 ? 1 + pick(300) : 1 + pick(24); }
  // Widths from one bit to five limbs, most within a limb.
  std::size_t width() { return pick(3) == 0 ? 1 + pick(320) : 1 + pick(64); }

 private:
  std::mt19937 rng_;
  gmp_randclass bits_;
};

::testing::AssertionResult is_product(FlatIntegers digits, const Coefficients& a, const Coefficients& b) {
  const Coefficients expected = schoolbook(a, b);
  const auto values = digits.values();
  if (values.size() != expected.size())
    return ::testing::AssertionFailure() << values.size() << " coefficients, expected " << expected.size();
  for (std::size_t k = 0; k < values.size(); ++k) {
    // A record read in place: no high zero limb, zero of size 0.
    const std::size_t size = mpz_size(&values[k]);
    if (size > 0 && mpz_getlimbn(&values[k], static_cast<mp_size_t>(size - 1)) == 0) return ::testing::AssertionFailure() << "high zero limb at " << k;
    if (mpz_cmp(&values[k], expected[k].get_mpz_t()) != 0)
      return ::testing::AssertionFailure() << "coefficient " << k << ": " << mpz_class(&values[k]) << ", expected " << expected[k];
  }
  return ::testing::AssertionSuccess();
}

// Σ c_i·2^(64·w·i) on GMP integers.
mpz_class value_at_slots(const Coefficients& p, std::size_t w) {
  mpz_class value;
  for (std::size_t i = p.size(); i-- > 0;) value = (value << (kSlotLimbBits * w)) + p[i];
  return value;
}

TEST(LimbSlots, PackedValueIsTheValueAtTheSlotBase) {
  RandomPolynomials polynomials(11);
  for (int round = 0; round < 400; ++round) {
    const Coefficients p = polynomials.next(polynomials.length(), polynomials.width(), polynomials.signs(), polynomials.pick(2) == 0);
    const std::size_t w = slot_limbs(widest(p) + 1) + polynomials.pick(2);
    std::vector<mp_limb_t> limbs(p.size() * w + 1, ~mp_limb_t{0});
    const bool negative = pack_limb_slots(records(p), w, limbs.data());
    EXPECT_EQ(limbs.back(), ~mp_limb_t{0}) << "writes past the slots";
    mpz_class magnitude;
    mpz_import(magnitude.get_mpz_t(), p.size() * w, -1, sizeof(mp_limb_t), 0, 0, limbs.data());
    const mpz_class expected = value_at_slots(p, w);
    EXPECT_EQ(negative, expected < 0);
    EXPECT_EQ(magnitude, abs(expected));
  }
}

TEST(LimbSlots, ProductsAreTheSchoolbookProducts) {
  RandomPolynomials polynomials(2027);
  int rows = 0;
  for (int round = 0; round < 1500; ++round) {
    const bool gaps = polynomials.pick(2) == 0;
    const Coefficients a = polynomials.next(polynomials.length(), polynomials.width(), polynomials.signs(), gaps);
    // The other factor: of one-limb coefficients of one sign (taken as
    // rows while short), of any width, or the same factor (a square).
    Coefficients b;
    switch (polynomials.pick(3)) {
      case 0:
        b = polynomials.next(polynomials.length(), 1 + polynomials.pick(64), polynomials.pick(2) ? Signs::Positive : Signs::Negative, gaps);
        ++rows;
        break;
      case 1: b = polynomials.next(polynomials.length(), polynomials.width(), polynomials.signs(), gaps); break;
      default: b = a;
    }
    const auto ra = records(a), rb = records(b);
    const std::span<const __mpz_struct> left(ra), right = b == a ? left : std::span<const __mpz_struct>(rb);
    const std::size_t w = slot_for(a, b) + polynomials.pick(4) / 3;
    ASSERT_TRUE(is_product(limb_slot_product(left, right, w), a, b)) << round;
  }
  EXPECT_GT(rows, 400);
}

// Borrows through zero slots, slots that wrap on the carry, digits of -1
// in a row, products that cancel at the top, and zero factors.
TEST(LimbSlots, CarriesAndBorrowsAcrossSlots) {
  const mpz_class big = (mpz_class(1) << 125) - 1;  // two limbs but three bits
  const std::vector<std::pair<Coefficients, Coefficients>> cases = {
      {{-1, 0, 0, 0, 1}, {1, 0, 0, 0, 1}},
      {{-1, -1, -1, -1, -1, -1}, {1, 1, 1, 1, 1, 1}},
      {{-1, 1}, {-1, -1, -1, -1, -1, -1, -1}},
      {{1, 0, 0, 0, 0, 0, -1}, {-1, 0, 0, 0, 0, 0, -1}},
      {{big, -big, big, -big, big, -big}, {-1, 0, 1, 0, -1, 0, 1}},
      {{-big, 0, 0, 0, 0, 0, 1}, {-big, 0, 0, 0, 0, 0, -1}},
      {{mpz_class(-1) << 61, 0, 0, 0, 0, 1}, {1, 2, 3, 4, 5, 6}},
  };
  // Zero factors: none, or zeros only.
  for (const Coefficients& zero : {Coefficients{}, Coefficients{0, 0, 0}}) {
    const auto rz = records(zero), ro = records(cases[1].first);
    for (std::size_t w = 1; w < 3; ++w) {
      EXPECT_EQ(limb_slot_product(rz, ro, w).size(), 0u);
      EXPECT_EQ(limb_slot_product(ro, rz, w).size(), 0u);
      EXPECT_EQ(limb_slot_product(rz, rz, w).size(), 0u);
    }
  }
  for (const auto& [a, b] : cases) {
    const auto ra = records(a), rb = records(b);
    for (std::size_t extra = 0; extra < 2; ++extra)
      EXPECT_TRUE(is_product(limb_slot_product(ra, rb, slot_for(a, b) + extra), a, b)) << extra;
  }
}

}  // namespace
