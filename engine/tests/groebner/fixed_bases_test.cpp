// The answers compute gives, held fixed: for the standard systems and for
// random small systems drawn from a fixed seed, the element count and the
// FNV-1a hash of the debug texts of the basis (or of the error). The way
// the kernel represents and reduces its polynomials may change; the basis
// it answers with may not, nor the work at which a bound stops it (the
// error's value).
#include <cstdint>
#include <random>
#include <string>

#include "polynomials/groebner/groebner_basis.hpp"
#include "shared/standard_systems.hpp"
#include "support.hpp"

namespace groebner_test {
namespace {

struct Answer {
  std::size_t count;
  std::uint64_t hash;
};

void mix(std::uint64_t& hash, std::string_view text) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3u;
  }
  hash ^= '\n';
  hash *= 0x100000001b3u;
}

// The basis of compute on `generators`, or its error (count 0).
Answer answer(std::vector<Expression> generators, std::vector<Symbol> variables, MonomialOrder order) {
  GroebnerBasis record(std::move(generators), std::move(variables), order);
  std::uint64_t hash = 0xcbf29ce484222325u;
  auto done = record.compute();
  if (!done) {
    mix(hash, done.error().fmt_debug());
    return {0, hash};
  }
  for (const auto& e : record.basis()) mix(hash, e.fmt_debug());
  return {record.basis().size(), hash};
}

std::vector<Symbol> numbered(const std::string& prefix, std::size_t count) {
  std::vector<Symbol> out;
  for (std::size_t i = 0; i < count; ++i) out.push_back(Symbol::scalar(prefix + std::to_string(i)));
  return out;
}

TEST(GroebnerFixedBasesTest, StandardSystems) {
  struct Case {
    const char* system;
    int n;
    MonomialOrder order;
    Answer expected;
  };
  const Case cases[] = {
      {"katsura", 3, MonomialOrder::Lex, {4, 0x2df23e777cc4dfcfu}},
      {"katsura", 3, MonomialOrder::Grlex, {8, 0xde2dcb397ac7a164u}},
      {"katsura", 3, MonomialOrder::Grevlex, {7, 0xd1def68127cdb8e1u}},
      {"cyclic", 4, MonomialOrder::Lex, {6, 0x074c582945bfa961u}},
      {"cyclic", 4, MonomialOrder::Grlex, {7, 0x10a7b13b3ee3dcd5u}},
      {"cyclic", 4, MonomialOrder::Grevlex, {7, 0x426f849666b96001u}},
      {"katsura", 4, MonomialOrder::Lex, {5, 0x58248902691664dcu}},
      {"katsura", 4, MonomialOrder::Grlex, {16, 0x86a235c47309d51du}},
      {"katsura", 4, MonomialOrder::Grevlex, {13, 0xef6cdbc682b355b0u}},
      {"katsura", 5, MonomialOrder::Grlex, {32, 0xb04623da4ea2dbbdu}},
      {"katsura", 5, MonomialOrder::Grevlex, {22, 0xe6992aff2c0bdaf5u}},
      {"cyclic", 5, MonomialOrder::Grevlex, {20, 0xaef7d5f80b909b9du}},
      {"katsura", 6, MonomialOrder::Grevlex, {41, 0xdfec655014c0fdceu}},
      {"cyclic", 6, MonomialOrder::Grevlex, {0, 0xece22f707854c363u}},
  };
  for (const auto& c : cases) {
    const bool katsura = std::string_view(c.system) == "katsura";
    const auto texts = katsura ? test_support::katsura_texts(c.n) : test_support::cyclic_texts(c.n);
    std::vector<Expression> generators;
    for (const auto& t : texts) generators.push_back(parse(t));
    const Answer got = answer(std::move(generators), numbered(katsura ? "u" : "x", texts.size()), c.order);
    EXPECT_TRUE(got.count == c.expected.count && got.hash == c.expected.hash)
        << c.system << "-" << c.n << " order " << static_cast<int>(c.order) << ": " << got.count << " elements, hash 0x"
        << std::hex << got.hash;
  }
}

// Systems of two to four polynomials of one to four terms in two to four
// variables, exponents up to 4 in two variables and square-free in more,
// coefficients n/d with |n| ≤ 9, d ≤ 4; each in the three orders. The draws use the raw
// output of the generator alone, which the standard fixes.
TEST(GroebnerFixedBasesTest, RandomSystems) {
  std::mt19937 rng(65065);
  auto below = [&](std::uint32_t k) { return static_cast<int>(rng() % k); };
  std::uint64_t hash = 0xcbf29ce484222325u;
  std::size_t elements = 0;
  for (int round = 0; round < 300; ++round) {
    const int n = 2 + below(3);
    const auto variables = numbered("x", static_cast<std::size_t>(n));
    std::vector<Expression> generators;
    for (int g = 1 + below(3); g >= 0; --g) {
      std::string text;
      for (int t = 1 + below(4); t > 0; --t) {
        if (!text.empty()) text += " + ";
        text += "(" + std::to_string(below(19) - 9) + "/" + std::to_string(1 + below(4)) + ")";
        for (int v = 0; v < n; ++v) text += "*x" + std::to_string(v) + "^" + std::to_string(below(n == 2 ? 5 : 2));
      }
      generators.push_back(parse(text));
    }
    for (auto order : {MonomialOrder::Lex, MonomialOrder::Grlex, MonomialOrder::Grevlex}) {
      const Answer a = answer(generators, variables, order);
      elements += a.count;
      mix(hash, std::to_string(a.hash));
    }
  }
  EXPECT_TRUE(elements == 2145u && hash == 0x596b7465befdbbe8u) << elements << " elements, hash 0x" << std::hex << hash;
}

}  // namespace
}  // namespace groebner_test
