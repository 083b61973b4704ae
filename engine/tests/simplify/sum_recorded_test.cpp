// The canonical sum against results recorded from the straightforward
// grouping and sort: random sums long enough to reach the hashed grouping
// and the merge sort, with like terms, every kind of number (NaN included,
// which leaves the order without a strict weak order), nested products,
// sums and numbers times sums, sin²+cos² pairs and noncommuting symbols,
// must give the same trees. Each result is recorded as a hash of its debug
// text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "builders.hpp"

namespace quorvane::testing {
namespace {

// Draws reproducible lists of terms from a seeded generator, sums each list in two ways and
// compares a 64-bit hash of each resulting tree with a stored table, position by position.
// SumMaker::terms is the way in: it sets the flavour, calls the private makers, adds repeats and
// shuffles. They all draw from one generator, so adding, dropping or reordering a draw changes the
// sums that follow and their hashes. computed_results keeps one SumMaker through its rounds and
// ends with one large sum that does not depend on it.
class SumMaker {
 public:
  explicit SumMaker(std::uint32_t seed) : rng_(seed) {}

  // Sums of everything, of exact numbers and commuting terms only (whose
  // order is a strict weak order), or of Integer multiples only.
  enum class Flavour { Any, Exact, Multiples };

  // Returns count terms plus count / 4 repeats: 113 gives 113 + 28 = 141, while 2 or 3 gives no
  // repeats. Repeats are picked from the growing list, so a repeat can be repeated again and one
  // term may occur several times.
  std::vector<Expression> terms(std::size_t count, Flavour flavour) {
    // Set afresh on each call, so a flavour does not leak into the next list. Multiples sets it
    // too, but without effect, since multiple() calls neither number() nor term().
    exact_ = flavour != Flavour::Any;
    std::vector<Expression> out;
    // Depth 2 lets a term hold sums nested two levels down at most, because each recursive case
    // passes on depth - 1.
    for (std::size_t i = 0; i < count; ++i) out.push_back(flavour == Flavour::Multiples ? multiple() : term(2));
    // Repeats, so that like terms meet far apart.
    for (std::size_t i = 0; i < count / 4; ++i) out.push_back(out[static_cast<std::size_t>(pick(static_cast<int>(out.size())))]);
    // The shuffle draws from the same generator as the terms, so it also moves the starting point
    // of the next list.
    std::shuffle(out.begin(), out.end(), rng_);
    return out;
  }

 private:
  // A number from 0 to n - 1, as the distribution includes both its bounds. n must be at least 1;
  // terms() keeps to this even for a count of 0, because it then picks no repeats.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  Expression name() {
    // The 7 in pick(7) must match the length of this list. "v1" is a prefix of "v10" and "x" of
    // the last name, whose byte 0xff compares above ASCII as unsigned char but below it where char
    // is signed.
    static const char* names[] = {"x", "y", "z", "a", "v1", "v10", "x\xff"};
    return sym(names[pick(7)]);
  }

  // The base is the same x each time and the exponent runs from 1 to 300, so in a long list
  // separately drawn powers can turn out to be like terms.
  Expression power() { return Expression::pow(sym("x"), num(pick(300) + 1)); }

  Expression number() {
    // Exact flavours draw 5 to 11 and so skip cases 0 to 4, which hold the floats. The others draw
    // 0 to 11. Values 8 to 11 fall to the default, making small Integers the most frequent kind.
    switch (exact_ ? 5 + pick(7) : pick(12)) {
      case 0: return num(0);
      // One of -1, -0.5, 0, 0.5 and 1, so a float zero and a float one both occur as coefficients.
      case 1: return flt(0.5 * (pick(5) - 2));
      // NaN compares unequal to everything, itself included, so the place of such a term can
      // depend on which comparisons a sort makes and in what order.
      case 2: return flt(std::nan(""));
      // Equal to 0.0 in a comparison, yet a distinct value with its sign bit set.
      case 3: return flt(-0.0);
      case 4: return flt(1e-11);
      // Numerators -2 to 2 over denominators 2 to 4, so the request may be for zero (0/3), a whole
      // number (2/2) or a fraction not in lowest terms (2/4).
      case 5: return rat(pick(5) - 2, pick(3) + 2);
      // This is 2^70, which does not fit in 64 bits, so adding it to small Integers needs
      // big-number arithmetic.
      case 6: return big("1180591620717411303424");
      case 7: return num(1);
      // From -4 to 4, so 0 and 1 can come up here as well, in the exact flavour too.
      default: return num(pick(9) - 4);
    }
  }

  // k·m for a small Integer k and a monomial or call m.
  Expression multiple() {
    Expression m;
    switch (pick(4)) {
      case 0: m = name(); break;
      case 1: m = power(); break;
      case 2: m = Expression::mul({name(), name()}); break;
      default: m = call("f", {name()});
    }
    // The coefficient runs from 2 to 6, so it is never 0, 1 or negative, and like terms of this
    // flavour cannot cancel.
    return Expression::mul({num(pick(5) + 2), m});
  }

  Expression term(int depth) {
    // At depth 0 only cases 0 to 10 can be drawn. None of them calls term(), which is what ends
    // the recursion.
    switch (pick(depth > 0 ? 16 : 11)) {
      case 0:
      case 1: {
        // Drawn once and used as both coefficient and exponent, so equal exponents bring equal
        // coefficients: 7·x^7 can meet another 7·x^7, or a bare x^7 from case 2.
        const std::int64_t i = pick(300) + 1;
        return Expression::mul({num(i), Expression::pow(sym("x"), num(i))});
      }
      case 2: return power();
      // A braced list is evaluated left to right, so the coefficient is drawn before the power.
      // The coefficient may be 0, 1 or, outside the exact flavours, NaN.
      case 3: return raw_mul({number(), power()});
      case 4: return raw_mul({number(), name()});
      case 5: return raw_mul({number(), name(), name()});
      case 6: return name();
      case 7: return number();
      case 8: return Expression::mul({number(), call(pick(2) ? "f" : "sin", {name()})});
      // Only four outcomes, sin² or cos² of x or y, so that both halves of a pair often land in
      // the same sum.
      case 9: return raw_pow(call(pick(2) ? "sin" : "cos", {pick(2) ? sym("x") : sym("y")}), num(2));
      case 10: return Expression::mul({number(), name(), power()});
      case 11: return raw_add({term(depth - 1), term(depth - 1)});
      case 12: return raw_mul({number(), raw_add({name(), term(depth - 1)})});
      // The number stands after the sum here, so code that looks for a coefficient only in the
      // first place would miss it.
      case 13: return raw_mul({raw_add({name(), name()}), number()});
      // The test pick(8) == 0 comes first, so its draw is spent in the exact flavour too. Only one
      // draw in eight gives a noncommuting symbol, and in the exact flavour none does.
      case 14: return pick(8) == 0 && !exact_ ? matrix_sym(pick(2) ? "A" : "B") : name();
      // Case 15. The inner sum is built by the same constructor the test checks, so a change there
      // can alter the input terms as well as the result.
      default: return Expression::add({term(depth - 1), power()});
    }
  }

  std::mt19937 rng_;
  // True keeps floats out of number() and matrix symbols out of term().
  bool exact_ = false;
};

// 64-bit FNV-1a over the debug text. A change to how fmt_debug prints therefore changes hashes
// even where the trees stay the same.
std::uint64_t text_hash(const Expression& e) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  // The unsigned char matters: where char is signed, the byte 0xff of one name would widen to a
  // value with all high bits set and give another hash. The product wraps modulo 2^64, which is
  // well defined for unsigned types.
  for (const unsigned char c : e.fmt_debug()) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// Two results per sum: the smart constructor on the terms, and simplify of
// the raw sum node of them.
std::vector<std::uint64_t> computed_results() {
  std::vector<std::uint64_t> out;
  SumMaker maker(2024);
  for (int round = 0; round < 240; ++round) {
    // Asks for 2 to 161 terms; 37 shares no factor with 160, so 160 successive rounds use each
    // length once. Round 5 asks for 2 + 185 % 160 = 27 terms. The cast relies on the enum order,
    // so rounds 0, 1 and 2 are Any, Exact and Multiples.
    const std::vector<Expression> terms = maker.terms(2 + static_cast<std::size_t>(round * 37 % 160), static_cast<SumMaker::Flavour>(round % 3));
    out.push_back(text_hash(Expression::add(terms)));
    out.push_back(text_hash(Expression::raw_add(terms).simplify()));
  }
  // The monomials i·x^i, i = 1..3000, shuffled.
  std::vector<Expression> monomials;
  // The exponents all differ, so no two terms are alike and the sum has to keep and order 3000
  // groups.
  for (std::int64_t i = 1; i <= 3000; ++i) monomials.push_back(Expression::mul({num(i), Expression::pow(sym("x"), num(i))}));
  // A generator of its own, so this result does not move when the rounds above draw more or fewer
  // numbers.
  std::shuffle(monomials.begin(), monomials.end(), std::mt19937(5));
  out.push_back(text_hash(Expression::add(monomials)));
  return out;
}

// Must hold 240 · 2 + 1 = 481 values in the order computed_results pushes them. Entry i below 480
// belongs to round i / 2, an even i to the constructor and an odd one to simplify. Entry 7 is the
// simplify result of round 3, flavour Any, with 113 terms and 28 repeats.
constexpr std::uint64_t kRecorded[] = {
    0xb1d8fe348145c07eull, 0xb1d8fe348145c07eull, 0x2541329a9b65d215ull,
    0x2541329a9b65d215ull, 0xf8be6633d5b0db09ull, 0xf8be6633d5b0db09ull,
    0xabfb0ba17b333293ull, 0xabfb0ba17b333293ull, 0xfafe12b7a5ec040eull,
    0xfafe12b7a5ec040eull, 0x1df77e02d6f21b7dull, 0x1df77e02d6f21b7dull,
    0x4a9b060c69949765ull, 0x4a9b060c69949765ull, 0xd44ca783689e29c0ull,
    0xd44ca783689e29c0ull, 0x6b12e4a6731f0870ull, 0x6b12e4a6731f0870ull,
    0x21496e0504d24167ull, 0x21496e0504d24167ull, 0xbddd023a26b3fb08ull,
    0xbddd023a26b3fb08ull, 0x93a89cee8a560fd5ull, 0x93a89cee8a560fd5ull,
    0xb48e1d0e1ebf61e4ull, 0xb48e1d0e1ebf61e4ull, 0x6062e6cdccf6f09dull,
    0x6062e6cdccf6f09dull, 0x8559b995abc1b98bull, 0x8559b995abc1b98bull,
    0xbfadf6a5d305f716ull, 0xbfadf6a5d305f716ull, 0x1b836e2f034020dfull,
    0x1b836e2f034020dfull, 0x2a24ded063ae329dull, 0x2a24ded063ae329dull,
    0x68341eb07eec0628ull, 0x68341eb07eec0628ull, 0xfd4d581be09113cull,
    0xfd4d581be09113cull, 0x7983261efd90ffbdull, 0x7983261efd90ffbdull,
    0xe22dba91238654d3ull, 0xe22dba91238654d3ull, 0x8a4b185f206a339aull,
    0x8a4b185f206a339aull, 0x24f8bbbc6e5d452full, 0x24f8bbbc6e5d452full,
    0x558e16f19e57cc8aull, 0x558e16f19e57cc8aull, 0x6d8b8cd03b4f474full,
    0x6d8b8cd03b4f474full, 0x54bedf50dcd00602ull, 0x54bedf50dcd00602ull,
    0x38dd38fc1f274d8ull, 0x38dd38fc1f274d8ull, 0x3117f1a82e8f593aull,
    0x3117f1a82e8f593aull, 0x6c507c74ee5bee53ull, 0x6c507c74ee5bee53ull,
    0xafade742feee6dffull, 0xafade742feee6dffull, 0xeed8724a0f06bf18ull,
    0xeed8724a0f06bf18ull, 0x21699621d3ca527ull, 0x21699621d3ca527ull,
    0x684eec3aad5b72ecull, 0x684eec3aad5b72ecull, 0x728da454e59ad619ull,
    0x728da454e59ad619ull, 0x354beaa85eab9807ull, 0x354beaa85eab9807ull,
    0xb818a0b8949585dull, 0xb818a0b8949585dull, 0x914e293767cc3b6eull,
    0x914e293767cc3b6eull, 0xe7c478a713e6f2ceull, 0xe7c478a713e6f2ceull,
    0x4f6632ba4dc3bedaull, 0x4f6632ba4dc3bedaull, 0xfa17854068fb8b36ull,
    0xfa17854068fb8b36ull, 0x7b076e385bf70641ull, 0x7b076e385bf70641ull,
    0x975e3a316c8055abull, 0x975e3a316c8055abull, 0x48c108a5222dfe03ull,
    0x48c108a5222dfe03ull, 0x7b3142e354513020ull, 0x7b3142e354513020ull,
    0xddfdd1bd64f199beull, 0xddfdd1bd64f199beull, 0x2c383a50d4c87679ull,
    0x2c383a50d4c87679ull, 0x958de6e62121a419ull, 0x958de6e62121a419ull,
    0x6225937cd5d2c809ull, 0x6225937cd5d2c809ull, 0xa2dd6787451648e5ull,
    0xa2dd6787451648e5ull, 0xb110b60f70ae7167ull, 0xb110b60f70ae7167ull,
    0xff8cf0ab9ba9ae70ull, 0xff8cf0ab9ba9ae70ull, 0xf61cb3a576876977ull,
    0xf61cb3a576876977ull, 0x46f2393c698cd8ceull, 0x46f2393c698cd8ceull,
    0x3175b62474bccb66ull, 0x3175b62474bccb66ull, 0xab3d2f478fb03178ull,
    0xab3d2f478fb03178ull, 0x9d0491fb0350e064ull, 0x9d0491fb0350e064ull,
    0x545bedae415d9f57ull, 0x545bedae415d9f57ull, 0x3ce9ac76073653f0ull,
    0x3ce9ac76073653f0ull, 0x3ba45c5d0abe99b8ull, 0x3ba45c5d0abe99b8ull,
    0x1bdef47aa9d26602ull, 0x1bdef47aa9d26602ull, 0xfe2870eb30e63528ull,
    0xfe2870eb30e63528ull, 0xe68d1af71f12f4cfull, 0xe68d1af71f12f4cfull,
    0x6fde33dcaee31bd8ull, 0x6fde33dcaee31bd8ull, 0xaed0e8e1ed12cbd1ull,
    0xaed0e8e1ed12cbd1ull, 0x1ae36fe5693c5445ull, 0x1ae36fe5693c5445ull,
    0xf3e2d792fca755a9ull, 0xf3e2d792fca755a9ull, 0x23d026fbfcfbce25ull,
    0x23d026fbfcfbce25ull, 0x2eaf82d226fec902ull, 0x2eaf82d226fec902ull,
    0xf661e2766d4c044aull, 0xf661e2766d4c044aull, 0xbb62d55cc037ce2bull,
    0xbb62d55cc037ce2bull, 0xcc5d08cc5a8ea127ull, 0xcc5d08cc5a8ea127ull,
    0x5399748fbe3561b6ull, 0x5399748fbe3561b6ull, 0x28f1331f2773dfdull,
    0x28f1331f2773dfdull, 0xd0e49dc808806eddull, 0xd0e49dc808806eddull,
    0xa47c29e8166c5057ull, 0xa47c29e8166c5057ull, 0xb8180e200eca4ed9ull,
    0xb8180e200eca4ed9ull, 0x13f3652ff4953e56ull, 0x13f3652ff4953e56ull,
    0xa7fd764374c065fbull, 0xa7fd764374c065fbull, 0xf2aacf6dde5cb63bull,
    0xf2aacf6dde5cb63bull, 0x8ed5eae91454a10cull, 0x8ed5eae91454a10cull,
    0xdde9dde30ad01225ull, 0xdde9dde30ad01225ull, 0x47e695ffe9f81776ull,
    0x47e695ffe9f81776ull, 0xdbdef7ff25e59948ull, 0xdbdef7ff25e59948ull,
    0xc9b56d568323eebdull, 0xc9b56d568323eebdull, 0x786d558ad8afc2bfull,
    0x786d558ad8afc2bfull, 0x9c4bbd52b45ede42ull, 0x9c4bbd52b45ede42ull,
    0xa8a5adbb6e6b9640ull, 0xa8a5adbb6e6b9640ull, 0x8d4ba1162423d97eull,
    0x8d4ba1162423d97eull, 0x2412edab9df16444ull, 0x2412edab9df16444ull,
    0xe768bf952737f46ull, 0xe768bf952737f46ull, 0xd1ff69dcc6096342ull,
    0xd1ff69dcc6096342ull, 0x74db9c4d2c16a7baull, 0x74db9c4d2c16a7baull,
    0xa262771beec33d4ull, 0xa262771beec33d4ull, 0x460103c85ed5a708ull,
    0x460103c85ed5a708ull, 0xdddc4ffa3e30e1c2ull, 0xdddc4ffa3e30e1c2ull,
    0xfa6c720a5c45ed98ull, 0xfa6c720a5c45ed98ull, 0x3d2d22309d7d6246ull,
    0x3d2d22309d7d6246ull, 0x83f173bdb0cccb67ull, 0x83f173bdb0cccb67ull,
    0x77b4c0cd7f0b139dull, 0x77b4c0cd7f0b139dull, 0x3ccaf1d80d2dfc84ull,
    0x3ccaf1d80d2dfc84ull, 0x864b72b269deb5feull, 0x864b72b269deb5feull,
    0x2805e39e30bb81f2ull, 0x2805e39e30bb81f2ull, 0xe7bbe45f06b4dc38ull,
    0xe7bbe45f06b4dc38ull, 0xb2eb381cbe6940deull, 0xb2eb381cbe6940deull,
    0x1c9e37e87d7635b0ull, 0x1c9e37e87d7635b0ull, 0xf17685e5210f52efull,
    0xf17685e5210f52efull, 0x5730340b4326e5full, 0x5730340b4326e5full,
    0x21ad1ef5bab969f3ull, 0x21ad1ef5bab969f3ull, 0x5005559484bc9129ull,
    0x5005559484bc9129ull, 0x56a7710960c1edbull, 0x56a7710960c1edbull,
    0xcce528e2857b8e58ull, 0xcce528e2857b8e58ull, 0xc6eee249895b8c89ull,
    0xc6eee249895b8c89ull, 0xd6893e7f9c43b843ull, 0xd6893e7f9c43b843ull,
    0x5de30f16695219ddull, 0x5de30f16695219ddull, 0xe71889b77f1624efull,
    0xe71889b77f1624efull, 0xcaa8ab0024f1189cull, 0xcaa8ab0024f1189cull,
    0x265d422a431f9e10ull, 0x265d422a431f9e10ull, 0x2d70eff772b5f08eull,
    0x2d70eff772b5f08eull, 0x98ab14003fe5763aull, 0x98ab14003fe5763aull,
    0x5b12994eb607bdeaull, 0x5b12994eb607bdeaull, 0x4183eb65bcf7ee3bull,
    0x4183eb65bcf7ee3bull, 0x1e69b0399590175bull, 0x1e69b0399590175bull,
    0x417e7f2268898c00ull, 0x417e7f2268898c00ull, 0x4fc1273cfc93f306ull,
    0x4fc1273cfc93f306ull, 0xdd3436f95099cf80ull, 0xdd3436f95099cf80ull,
    0xd1c5b1bd7317e751ull, 0xd1c5b1bd7317e751ull, 0x50d8203c1db74b88ull,
    0x50d8203c1db74b88ull, 0x22f0731cfc18ef85ull, 0x22f0731cfc18ef85ull,
    0x49d484b56d63cf9aull, 0x49d484b56d63cf9aull, 0x1d8959aee6c1f1e3ull,
    0x1d8959aee6c1f1e3ull, 0x3feed16cde77764bull, 0x3feed16cde77764bull,
    0x6cdb282b5eeafb4dull, 0x6cdb282b5eeafb4dull, 0xa1e403c4e8d5cd01ull,
    0xa1e403c4e8d5cd01ull, 0x378f8c746b03326aull, 0x378f8c746b03326aull,
    0xcbfb52ddb7b382a6ull, 0xcbfb52ddb7b382a6ull, 0xac43231fd28bbb05ull,
    0xac43231fd28bbb05ull, 0x4e9996a6431fbf81ull, 0x4e9996a6431fbf81ull,
    0x9028f2502c0137a3ull, 0x9028f2502c0137a3ull, 0x52ded178c485ba3full,
    0x52ded178c485ba3full, 0x70f17a87674d1ff5ull, 0x70f17a87674d1ff5ull,
    0xeca08c3c2a486bcdull, 0xeca08c3c2a486bcdull, 0x42b2ef3932b79bbaull,
    0x42b2ef3932b79bbaull, 0x7415994e8b76f204ull, 0x7415994e8b76f204ull,
    0xe9a7458c1c1da3d2ull, 0xe9a7458c1c1da3d2ull, 0x191aca787e948e6full,
    0x191aca787e948e6full, 0xcf0cf5d36d911b29ull, 0xcf0cf5d36d911b29ull,
    0xb2bcb77000f3a3c2ull, 0xb2bcb77000f3a3c2ull, 0xfd62bca8158ef064ull,
    0xfd62bca8158ef064ull, 0xd5a5c7101bee35c9ull, 0xd5a5c7101bee35c9ull,
    0x144a22f7741a3efull, 0x144a22f7741a3efull, 0x1beeee9aca13665bull,
    0x1beeee9aca13665bull, 0xadc2ac1580232464ull, 0xadc2ac1580232464ull,
    0x5e8744daaadb7610ull, 0x5e8744daaadb7610ull, 0x453ee5c97d84fafaull,
    0x453ee5c97d84fafaull, 0x3f9b4d5fda18e627ull, 0x3f9b4d5fda18e627ull,
    0xdc36118e88032fc9ull, 0xdc36118e88032fc9ull, 0x7815574a8ba2e4dull,
    0x7815574a8ba2e4dull, 0x2ceef05f3597f344ull, 0x2ceef05f3597f344ull,
    0xbd872312d418343bull, 0xbd872312d418343bull, 0x5402275fbfb1cf5cull,
    0x5402275fbfb1cf5cull, 0xfe537cfda98c1552ull, 0xfe537cfda98c1552ull,
    0xa78242fd464054dfull, 0xa78242fd464054dfull, 0xf98794e5b8a734c2ull,
    0xf98794e5b8a734c2ull, 0xe6e866a5704bac16ull, 0xe6e866a5704bac16ull,
    0x2ec3718ca4244b7dull, 0x2ec3718ca4244b7dull, 0xcb470cc59edcdc86ull,
    0xcb470cc59edcdc86ull, 0xdb04d69e16339b86ull, 0xdb04d69e16339b86ull,
    0xbf1890468a36dbe0ull, 0xbf1890468a36dbe0ull, 0x1aaf44d86f4ef7aeull,
    0x1aaf44d86f4ef7aeull, 0xd3a500fe2917df99ull, 0xd3a500fe2917df99ull,
    0x2463cbfaf841ab4cull, 0x2463cbfaf841ab4cull, 0x7d6c3b8e37701fabull,
    0x7d6c3b8e37701fabull, 0xfcd5c5cbe8c0e288ull, 0xfcd5c5cbe8c0e288ull,
    0x599035fb3bd7a3f5ull, 0x599035fb3bd7a3f5ull, 0x9ae2514d257325ccull,
    0x9ae2514d257325ccull, 0x3788622b18eef701ull, 0x3788622b18eef701ull,
    0x7f19dbe8e65cf991ull, 0x7f19dbe8e65cf991ull, 0xa9083dd0583971acull,
    0xa9083dd0583971acull, 0x3daa624d27864eb9ull, 0x3daa624d27864eb9ull,
    0x5d6ff8470a416814ull, 0x5d6ff8470a416814ull, 0xaff1b51163fd3650ull,
    0xaff1b51163fd3650ull, 0x84d9efadd702a8c8ull, 0x84d9efadd702a8c8ull,
    0x7cd5d8ca430cd9aeull, 0x7cd5d8ca430cd9aeull, 0x54d4d23fd55cba38ull,
    0x54d4d23fd55cba38ull, 0x288b49cc1035b233ull, 0x288b49cc1035b233ull,
    0x59a70d5b469120efull, 0x59a70d5b469120efull, 0x4ed00b4f435ada17ull,
    0x4ed00b4f435ada17ull, 0x50b9e787e6a2ed5ull, 0x50b9e787e6a2ed5ull,
    0x5f2324abfab1e077ull, 0x5f2324abfab1e077ull, 0x629130748cd19262ull,
    0x629130748cd19262ull, 0x8b07714f36cf50c7ull, 0x8b07714f36cf50c7ull,
    0xa6371d5f330ed80aull, 0xa6371d5f330ed80aull, 0x33f80bb5e64bc741ull,
    0x33f80bb5e64bc741ull, 0x52771aeaceb211adull, 0x52771aeaceb211adull,
    0x2ca6f73d123fd86full, 0x2ca6f73d123fd86full, 0x5d8dd5af2b158f66ull,
    0x5d8dd5af2b158f66ull, 0x6728aca3b35919aull, 0x6728aca3b35919aull,
    0x471a85d7dd00f2cfull, 0x471a85d7dd00f2cfull, 0xf7b4459fd4ee7915ull,
    0xf7b4459fd4ee7915ull, 0xe5b36f7e3b6556e7ull, 0xe5b36f7e3b6556e7ull,
    0xf00b7ffc8c7e1befull, 0xf00b7ffc8c7e1befull, 0x6c8e36edaf8b29d2ull,
    0x6c8e36edaf8b29d2ull, 0x7bf918841f0845full, 0x7bf918841f0845full,
    0x2fca7561a5e491faull, 0x2fca7561a5e491faull, 0x5f0b560dc8545ff0ull,
    0x5f0b560dc8545ff0ull, 0xfb579bc9f2811e0bull, 0xfb579bc9f2811e0bull,
    0xd63dbc19dfa5580full, 0xd63dbc19dfa5580full, 0xf30a8dd031096e9ull,
    0xf30a8dd031096e9ull, 0x8ac0fc2bb0df5706ull, 0x8ac0fc2bb0df5706ull,
    0x3b8ed8c30660bbb8ull, 0x3b8ed8c30660bbb8ull, 0x8ebc6f48153935b1ull,
    0x8ebc6f48153935b1ull, 0xfd1dd8408e20d59full, 0xfd1dd8408e20d59full,
    0x7a248e303b6e634aull, 0x7a248e303b6e634aull, 0x91ff9ff229a98ca0ull,
    0x91ff9ff229a98ca0ull, 0x802ebbc0364e90cdull, 0x802ebbc0364e90cdull,
    0x923a21ed5fc1b693ull, 0x923a21ed5fc1b693ull, 0xeda43e4f0c53df46ull,
    0xeda43e4f0c53df46ull, 0xa31f859196691b90ull, 0xa31f859196691b90ull,
    0x739c512039001e86ull, 0x739c512039001e86ull, 0x9cda6a20ecda994full,
    0x9cda6a20ecda994full, 0x68e584d4b8f9186aull, 0x68e584d4b8f9186aull,
    0x61339f10a8d0220aull, 0x61339f10a8d0220aull, 0x4e9c1deafcbb447ull,
    0x4e9c1deafcbb447ull, 0x4fa16e2b52db9c0full, 0x4fa16e2b52db9c0full,
    0x6f3c70c55932be0cull, 0x6f3c70c55932be0cull, 0xde6d1c054cb83960ull,
    0xde6d1c054cb83960ull, 0x1a5756db036d8913ull, 0x1a5756db036d8913ull,
    0x7b8b6d4365cfeffaull, 0x7b8b6d4365cfeffaull, 0x3b545701370eb778ull,
    0x3b545701370eb778ull, 0x25ae559804c49d88ull, 0x25ae559804c49d88ull,
    0x48b6d0a0f34372bull, 0x48b6d0a0f34372bull, 0xecc00519da4276b4ull,
    0xecc00519da4276b4ull, 0xe2982abce96316f9ull, 0xe2982abce96316f9ull,
    0x8c967ad662a14ad1ull, 0x8c967ad662a14ad1ull, 0xd6f9a2800335aa0bull,
    0xd6f9a2800335aa0bull, 0x4acc05535c10eb8aull, 0x4acc05535c10eb8aull,
    0xe70dc10e3b53d45full, 0xe70dc10e3b53d45full, 0xa2fa7d6ba9e5f26ull,
    0xa2fa7d6ba9e5f26ull, 0x7cba48a44ab971a4ull, 0x7cba48a44ab971a4ull,
    0xae681281bddcdb7full,
};

TEST(SumRecorded, RandomSumsGiveTheRecordedTrees) {
  const std::vector<std::uint64_t> computed = computed_results();
  std::ostringstream table;
  // Prints in the layout of kRecorded, three values to a line. Hex output drops leading zeros,
  // which is why some entries there have fewer than 16 digits.
  for (std::size_t i = 0; i < computed.size(); ++i) table << "0x" << std::hex << computed[i] << "ull," << (i % 3 == 2 ? "\n" : " ");
  // Stops the test on a length mismatch, since the loop below would otherwise read past the end of
  // kRecorded or leave entries unchecked. The table is printed only when this check fails.
  ASSERT_EQ(computed.size(), std::size(kRecorded)) << "computed table:\n" << table.str();
  // EXPECT rather than ASSERT, so one run lists every result that differs. An unbroken run of
  // failures from some index on suggests that the drawn terms have shifted, while scattered ones
  // point to particular sums.
  for (std::size_t i = 0; i < computed.size(); ++i) EXPECT_EQ(computed[i], kRecorded[i]) << "result " << i;
}

}  // namespace
}  // namespace quorvane::testing
