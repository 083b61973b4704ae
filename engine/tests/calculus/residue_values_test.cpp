// Residues of rational functions against a numeric contour integral around
// each pole, and the exact complex arithmetic that decides the pole order.
#include <complex>
#include <numbers>
#include <random>
#include <string>

#include "calculus/residues/residues.hpp"
#include "shared/complex_value.hpp"
#include "support.hpp"

namespace calculus_test {
namespace {

using C = std::complex<double>;

// A real factor of a denominator, its text and its complex roots.
struct Factor {
  const char* text;
  C (*value)(C);
  std::vector<C> roots;
  std::vector<const char*> root_texts;
};

const Factor kFactors[] = {
    {"(z^2 + 1)", [](C w) { return w * w + 1.0; }, {C(0, 1), C(0, -1)}, {"i", "-i"}},
    {"(z^2 - 2*z + 5)", [](C w) { return w * w - 2.0 * w + 5.0; }, {C(1, 2), C(1, -2)}, {"1 + 2*i", "1 - 2*i"}},
    {"(z - 2)", [](C w) { return w - 2.0; }, {C(2, 0)}, {"2"}},
    {"(2*z + 1)", [](C w) { return 2.0 * w + 1.0; }, {C(-0.5, 0)}, {"-1/2"}},
};

C complex_value(const Expression& e) {
  auto v = test_support::complex_value(e, {});
  EXPECT_TRUE(v.has_value()) << "no complex value for " << e.fmt_debug();
  return v.value_or(C(NAN, NAN));
}

TEST(ResidueValues, MatchNumericContourIntegrals) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> coefficient(-3, 3), pick(0, 3), multiplicity(1, 2), count(1, 3), entire(0, 2);
  const char* kEntireFactors[] = {"1", "exp(z)", "sin(2*z)"};
  C (*const kEntireValues[])(C) = {[](C) { return C(1, 0); }, [](C w) { return std::exp(w); },
                                    [](C w) { return std::sin(2.0 * w); }};
  for (int trial = 0; trial < 40; ++trial) {
    // N(z) = (c0 + c1 z + c2 z^2)·g(z) with g entire, over a product of
    // chosen factors.
    const int c[3] = {coefficient(rng), coefficient(rng), coefficient(rng)};
    const int g = entire(rng);
    std::string text = std::string(kEntireFactors[g]) + "*(" + std::to_string(c[0]) + " + " + std::to_string(c[1]) +
                       "*z + " + std::to_string(c[2]) + "*z^2) / (";
    std::vector<std::pair<const Factor*, int>> chosen;
    for (int k = count(rng); k > 0; --k) {
      const Factor* f = &kFactors[pick(rng)];
      bool seen = false;
      for (const auto& [g, m] : chosen) seen = seen || g == f;
      if (seen) continue;
      const int m = multiplicity(rng);
      chosen.emplace_back(f, m);
      text += (chosen.size() > 1 ? "*" : "") + std::string(f->text) + "^" + std::to_string(m);
    }
    text += ")";
    const Expression e = parse(text);
    auto f = [&](C w) {
      C d(1, 0);
      for (const auto& [factor, m] : chosen) d *= std::pow(factor->value(w), m);
      return kEntireValues[g](w) * (double(c[0]) + double(c[1]) * w + double(c[2]) * w * w) / d;
    };
    for (const auto& [factor, m] : chosen) {
      for (std::size_t r = 0; r < factor->roots.size(); ++r) {
        const C a = factor->roots[r];
        // (1 / 2πi) ∮ f dz on |z − a| = 0.3: the mean of f(z)·(z − a).
        constexpr int kPoints = 256;
        C sum(0, 0);
        for (int j = 0; j < kPoints; ++j) {
          const C offset = std::polar(0.3, 2 * std::numbers::pi * j / kPoints);
          sum += f(a + offset) * offset;
        }
        const C expected = sum / double(kPoints);
        const C got = complex_value(residue(e, z_var, parse(factor->root_texts[r])));
        EXPECT_LT(std::abs(got - expected), 1e-9 * (1 + std::abs(expected))) << text << " at " << factor->root_texts[r];
      }
    }
  }
}

TEST(ResidueValues, UndecidedOrdersStayUnevaluated) {
  // a² + z² vanishes at z = a·i, which no exact reading decides: no 0.
  const Expression e = parse("1/(z^2 + a^2)");
  const Expression at = parse("a*i");
  EXPECT_EXPR(residue(e, z_var, at), Expression::function("residue", {e, z, at}));
  // A numerator that is not entire keeps the limit formula at a complex pole.
  EXPECT_TRUE(residue(parse("ln(z)/(z^2 + 1)"), z_var, Expression::i()).is_function("limit"));
  // Analytic at the point only when both parts are entire.
  EXPECT_EXPR(residue(parse("exp(z)/(z^2 + 1)"), z_var, num(3)), num(0));
  const Expression branch = parse("z/sqrt(z)");
  EXPECT_TRUE(residue(branch, z_var, num(-1)).is_function("residue")) << residue(branch, z_var, num(-1)).fmt_debug();
  EXPECT_EXPR(residue(parse("1/(z^2 + 1)"), z_var, num(3)), num(0));
  EXPECT_EXPR(contour_integral(parse("z/(z^2 + 1)"), z_var), canon("2*pi*i"));
}

}  // namespace
}  // namespace calculus_test
