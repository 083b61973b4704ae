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

// Factors of a numerator, analytic around every pole above: the cut of the
// root lies on (−∞, −4].
struct NumeratorFactor {
  const char* text;
  C (*value)(C);
};
const NumeratorFactor kNumeratorFactors[] = {
    {"1", [](C) { return C(1, 0); }},
    {"exp(z)", [](C w) { return std::exp(w); }},
    {"sin(2*z)", [](C w) { return std::sin(2.0 * w); }},
    {"sqrt(z + 4)", [](C w) { return std::sqrt(w + 4.0); }},
    {"exp(-z)*sqrt(z + 4)", [](C w) { return std::exp(-w) * std::sqrt(w + 4.0); }},
};

// (1 / 2πi) ∮ f dz on |z − a| = radius: the mean of f(z)·(z − a).
template <class F>
C contour_residue(F&& f, C a, double radius = 0.3) {
  constexpr int kPoints = 256;
  C sum(0, 0);
  for (int j = 0; j < kPoints; ++j) {
    const C offset = std::polar(radius, 2 * std::numbers::pi * j / kPoints);
    sum += f(a + offset) * offset;
  }
  return sum / double(kPoints);
}

C complex_value(const Expression& e) {
  auto v = test_support::complex_value(e, {});
  EXPECT_TRUE(v.has_value()) << "no complex value for " << e.fmt_debug();
  return v.value_or(C(NAN, NAN));
}

TEST(ResidueValues, MatchNumericContourIntegrals) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> coefficient(-3, 3), pick(0, 3), multiplicity(1, 3), count(1, 3), numerator(0, 4);
  for (int trial = 0; trial < 60; ++trial) {
    // N(z) = (c0 + c1 z + c2 z^2)·g(z) with g analytic near the poles, over
    // a product of chosen factors.
    const int c[3] = {coefficient(rng), coefficient(rng), coefficient(rng)};
    const int g = numerator(rng);
    std::string text = std::string(kNumeratorFactors[g].text) + "*(" + std::to_string(c[0]) + " + " + std::to_string(c[1]) +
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
      return kNumeratorFactors[g].value(w) * (double(c[0]) + double(c[1]) * w + double(c[2]) * w * w) / d;
    };
    for (const auto& [factor, m] : chosen) {
      for (std::size_t r = 0; r < factor->roots.size(); ++r) {
        const C expected = contour_residue(f, factor->roots[r]);
        const C got = complex_value(residue(e, z_var, parse(factor->root_texts[r])));
        EXPECT_LT(std::abs(got - expected), 1e-9 * (1 + std::abs(expected))) << text << " at " << factor->root_texts[r];
      }
    }
  }
}

TEST(ResidueValues, NonPolynomialDenominatorsAtRealPoles) {
  // N(z) = (c0 + c1 z)·g(z) over sin(z)^m or (exp(z) − 1)^m at the poles
  // 0, π and −π: the residue from the series of the regular part or the
  // limit of its formula. Each one given matches the contour integral.
  std::mt19937 rng(20261220);
  std::uniform_int_distribution<int> coefficient(-3, 3), numerator(0, 4), multiplicity(1, 2), which(0, 1);
  int evaluated = 0, total = 0;
  for (int trial = 0; trial < 30; ++trial) {
    const int c[2] = {coefficient(rng), coefficient(rng)};
    const NumeratorFactor& g = kNumeratorFactors[numerator(rng)];
    const int m = multiplicity(rng);
    const bool sine = which(rng) == 0;
    const std::string text = std::string(g.text) + "*(" + std::to_string(c[0]) + " + " + std::to_string(c[1]) +
                             "*z)/(" + (sine ? "sin(z)" : "exp(z) - 1") + ")^" + std::to_string(m);
    const Expression e = parse(text);
    auto f = [&](C w) {
      const C d = sine ? std::sin(w) : std::exp(w) - 1.0;
      return g.value(w) * (double(c[0]) + double(c[1]) * w) / std::pow(d, m);
    };
    const std::pair<const char*, double> poles[] = {{"0", 0.0}, {"pi", std::numbers::pi}, {"-pi", -std::numbers::pi}};
    for (const auto& [text_of_pole, pole] : poles) {
      if (!sine && pole != 0) continue;
      const Expression r = residue(e, z_var, parse(text_of_pole));
      ++total;
      if (r.is_function("limit") || r.is_function("residue") || !test_support::complex_value(r, {})) continue;
      ++evaluated;
      const C expected = contour_residue(f, C(pole, 0));
      EXPECT_LT(std::abs(complex_value(r) - expected), 1e-9 * (1 + std::abs(expected))) << text << " at " << text_of_pole;
    }
  }
  EXPECT_GT(evaluated, total * 9 / 10) << evaluated << " of " << total;
}

TEST(ResidueValues, UndecidedOrdersStayUnevaluated) {
  // a² + z² vanishes at z = a·i, which no exact reading decides: no 0.
  const Expression e = parse("1/(z^2 + a^2)");
  const Expression at = parse("a*i");
  EXPECT_EXPR(residue(e, z_var, at), Expression::function("residue", {e, z, at}));
  // ln is analytic at i: ln(i)/(2i) = π/4.
  EXPECT_LT(std::abs(complex_value(residue(parse("ln(z)/(z^2 + 1)"), z_var, Expression::i())) - std::numbers::pi / 4),
            1e-12);
  // Analytic at the point only when both parts are shown analytic there.
  EXPECT_EXPR(residue(parse("exp(z)/(z^2 + 1)"), z_var, num(3)), num(0));
  const Expression branch = parse("z/sqrt(z)");
  EXPECT_TRUE(residue(branch, z_var, num(-1)).is_function("residue")) << residue(branch, z_var, num(-1)).fmt_debug();
  EXPECT_EXPR(residue(parse("1/(z^2 + 1)"), z_var, num(3)), num(0));
  EXPECT_EXPR(contour_integral(parse("z/(z^2 + 1)"), z_var), canon("2*pi*i"));
}

// Essential singularities: the residue read from the Laurent series
// matches the contour integral. Branch points have none: the residue
// stays unevaluated, as where the series is of another shape.
TEST(ResidueValues, EssentialSingularitiesAndBranchPoints) {
  struct Case {
    const char* e;
    const char* at;
    C (*f)(C);
    C a;
  };
  const Case cases[] = {
      {"exp(1/z)/z", "0", [](C w) { return std::exp(1.0 / w) / w; }, 0},
      {"sin(1/z)/z", "0", [](C w) { return std::sin(1.0 / w) / w; }, 0},
      {"sin(1/z)/z^2", "0", [](C w) { return std::sin(1.0 / w) / (w * w); }, 0},
      {"z^3*cos(2/z)/z^2", "0", [](C w) { return w * std::cos(2.0 / w); }, 0},
      {"(z + 1)*z^2*exp(3/z^2)", "0", [](C w) { return (w + 1.0) * w * w * std::exp(3.0 / (w * w)); }, 0},
      {"exp(1/z)", "0", [](C w) { return std::exp(1.0 / w); }, 0},
      {"sinh(1/(z - 2))/(z - 2)^2 + 1/(z - 2)", "2",
       [](C w) { return std::sinh(1.0 / (w - 2.0)) / ((w - 2.0) * (w - 2.0)) + 1.0 / (w - 2.0); }, 2},
      {"z*cosh(1/(z - 1))/(z - 1)", "1", [](C w) { return w * std::cosh(1.0 / (w - 1.0)) / (w - 1.0); }, 1},
  };
  for (const Case& c : cases) {
    const Expression r = residue(parse(c.e), z_var, parse(c.at));
    const C expected = contour_residue(c.f, c.a, 1.0);
    EXPECT_LT(std::abs(complex_value(r) - expected), 1e-9 * (1 + std::abs(expected))) << c.e << ": " << r.fmt_debug();
  }
  for (const char* text : {"sqrt(z)/z", "ln(z)/z", "z^(1/3)/z^2", "exp(1/z)/(z*(z - 1))", "exp(1/z)*sin(1/z)/z"}) {
    const Expression e = parse(text);
    EXPECT_EXPR(residue(e, z_var, num(0)), Expression::function("residue", {e, z, num(0)})) << text;
  }
}

}  // namespace
}  // namespace calculus_test
