// Products solved factor by factor: the same roots as their expanded forms
// where those are solved completely, and each root makes the product zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include "core/evaluation/substitution.hpp"
#include "core/expression_data.hpp"
#include "core/gmp_from_double.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"
#include "shared/complex_value.hpp"
#include "solving/smart_equation_solver.hpp"
#include "solving/solvers/expression_operations.hpp"
#include "solving/solvers/polynomial/solver.hpp"
#include "support.hpp"

using namespace solver_test;
using test_support::complex_value;

namespace {

SolverResult smart(const Expression& e) {
  auto r = SmartEquationSolver().solve_with_equation(e, x_var);
  EXPECT_TRUE(r.ok());
  return std::get<SolverResult>(r.value());
}

std::complex<double> root_value(const Expression& e) {
  if (e.is(ExprKind::Complex)) return {root_value(e.complex_data().real).real(), root_value(e.complex_data().imag).real()};
  return {e.number().to_float(), 0.0};
}

// The roots as complex numbers in one order, for comparing two lists.
std::vector<std::complex<double>> sorted_values(const SolverResult& r) {
  std::vector<std::complex<double>> out;
  for (const Expression& e : r.solutions()) out.push_back(root_value(e));
  std::sort(out.begin(), out.end(), [](auto a, auto b) { return a.real() != b.real() ? a.real() < b.real() : a.imag() < b.imag(); });
  return out;
}

bool complete(const SolverResult& r) {
  return r.kind() == SolverResultKind::Single || r.kind() == SolverResultKind::Multiple ||
         r.kind() == SolverResultKind::NoSolution;
}

TEST(FactoredForms, SolvedFactorByFactor) {
  EXPECT_RESULT(smart(parse("(x - 1)^11")), single(num(1)));
  EXPECT_RESULT(solve_polynomial(parse("(x - 1)^11"), x_var), single(num(1)));
  std::string twenty = "1";
  std::vector<Expression> roots;
  for (int k = -9; k <= 10; ++k) {
    twenty += "*(x - (" + std::to_string(k) + "))";
    roots.push_back(num(k));
  }
  EXPECT_RESULT(smart(parse(twenty)), multiple(roots));
  // Exact roots ascending, then the others, each once; a parameter factor
  // is no root.
  EXPECT_RESULT(smart(parse("y*(x^2 - 2)*(2*x - 1)^3*(x + 3)^2")),
                multiple({num(-3), rat(1, 2), flt(1.4142135623730951), flt(-1.4142135623730951)}));
  // The zeros of a denominator are no roots.
  EXPECT_RESULT(smart(parse("(x^2 - 1)*(x - 2)^3/(x - 1)")), multiple({num(-1), num(2)}));
  // A factor solved in part leaves the whole in part.
  EXPECT_RESULT(smart(parse("(x - 1)^3*(x^5 + x + 1)")), partial({num(1)}));
  // Up to the quadratic the product is multiplied out as before.
  EXPECT_RESULT(smart(parse("(x - 1)*(x - 2)")), multiple({num(2), num(1)}));
}

// A root that two factors share in different forms (1/2 and the rounded
// 0.5 of a quadratic without linear term, 5/3 and an unreduced radical
// form) is listed once, as the expanded form lists it.
TEST(FactoredForms, ARootSharedInDifferentFormsIsListedOnce) {
  for (const char* text : {"(2*x - 1)^3*(-4*x^2 + 1)^2", "(x - 5/3)^3*(3*x^2 - 5*x)^2", "(2*x - 3/2)*(4*x^2 - 3*x)^2",
                           "(x + 1/2)*(-2*x^2 + x + 1)*(x - 3)"}) {
    const SolverResult factored = smart(parse(text)), expanded = smart(expand(parse(text).simplify()));
    ASSERT_TRUE(complete(factored) && complete(expanded)) << text;
    EXPECT_EQ(sorted_values(factored).size(), sorted_values(expanded).size()) << text << ": " << factored.fmt_debug();
  }
  // Roots of different factors closer than the doubles tell apart stay
  // apart, within the solvers' reach and beyond, and a zero of a
  // denominator is left out only where it is the root itself.
  const struct {
    const char* text;
    std::size_t count;
  } apart[] = {
      {"(x - 1)^2*(x - 1000000000000001/1000000000000000)", 2},
      {"(93222358*x - 131836323)*(x^2 - 2)", 3},
      {"(93222358*x - 131836323)*(x^2 - 2)*(x - 7)^3", 4},
      {"(x^2 - 2)*(x^2 - 2 - 10^(-30))", 4},
      {"(x^2 - 2)*(x^2 - 2 - 10^(-31))*(x - 7)^3", 5},
      {"(x^3 - 2)*(x - 1259921049894873/10^15)", 4},
      {"(x^3 - 2)*(x - 1259921049894873/10^15)*(x - 7)^3", 5},
      // float roots a unit in the last place apart, of factors without a
      // common root
      {"(x^2 - 2)*(8690408031080164*x^2 - 17380816062160329)*(x - 7)^3", 5},
      {"(93222358*x - 131836323)*(x - 3)^5/(x^2 - 2)", 2},
      {"(x^2 - 2)*(x - 3)^5/(93222358*x - 131836323)", 3},
      {"(x^2 - 2)*(x - 3)^5/(2*x^2 - 4)", 1},
      {"(4*x^2 - 1)*(x - 3)^5/(2*x - 1)", 2},
      // denominators solved in part, tested at the root exactly: 0.5 is
      // 1/2, a zero of both, while the double 0.1 is no zero of 10⁵x⁵ − 1
      {"(x - 0.5)*(x - 3)^5/(x^5 + x - 17/32)", 1},
      {"(x - 0.5)*(x - 3)^5/(x^5 + x - 0.53125)", 1},
      {"(x - 0.1)*(x - 3)^5/(100000*x^5 - 1)", 2},
      {"(x - 1/10)*(x - 3)^5/(100000*x^5 - 1)", 1},
  };
  for (const auto& c : apart) EXPECT_EQ(smart(parse(c.text)).solutions().size(), c.count) << c.text;
}

// Random products of linear and quadratic factors with small integer
// coefficients and exponents 1 to 3: every root of the factored form makes
// a factor zero, and where the expanded form is solved completely, the
// factored one gives the same roots.
TEST(FactoredForms, RandomProductsAgreeWithTheirExpandedForms) {
  std::mt19937_64 rng(905);
  std::uniform_int_distribution<int> small(-6, 6), count(2, 4), power(1, 3);
  int compared = 0;
  for (int round = 0; round < 120; ++round) {
    std::string text = "1";
    std::vector<std::vector<int>> factors;  // coefficients, constant first
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
      int lead = small(rng);
      if (lead == 0) lead = 1;
      factors.push_back(round % 3 == 0 && i == 0 ? std::vector<int>{small(rng), small(rng), 1}
                                                 : std::vector<int>{small(rng), lead});
      std::string factor = "0";
      for (std::size_t k = 0; k < factors.back().size(); ++k)
        factor += " + (" + std::to_string(factors.back()[k]) + ")*x^" + std::to_string(k);
      text += "*(" + factor + ")^" + std::to_string(power(rng));
    }
    const Expression product = parse(text);
    const SolverResult factored = smart(product);
    for (const Expression& root : factored.solutions()) {
      const std::complex<double> z = root_value(root);
      double nearest = INFINITY;
      for (const auto& c : factors) {
        std::complex<double> v = 0.0;
        for (std::size_t k = c.size(); k-- > 0;) v = v * z + static_cast<double>(c[k]);
        nearest = std::min(nearest, std::abs(v));
      }
      EXPECT_LE(nearest, 1e-9 * (1 + std::norm(z))) << text << " at " << root.fmt_debug();
    }
    const SolverResult expanded = smart(expand(product.simplify()));
    if (!complete(expanded)) continue;
    ++compared;
    ASSERT_TRUE(complete(factored)) << text;
    const auto a = sorted_values(factored), b = sorted_values(expanded);
    ASSERT_EQ(a.size(), b.size()) << text << ": " << factored.fmt_debug() << " vs " << expanded.fmt_debug();
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_LE(std::abs(a[i] - b[i]), 1e-9 * (1 + std::abs(b[i]))) << text;
  }
  EXPECT_GT(compared, 60);
}

// A factor of the random products below, with the names of its distinct
// roots: two factors share a root exactly when they share a name.
struct KnownFactor {
  std::string text;
  std::vector<std::string> roots;
};

// Factors whose roots lie closer than doubles tell apart, or coincide in
// different forms: rationals near √k, the float roots of x² − k and x³ − k,
// the radical roots of x² − k − 10^−m, rationals 10^−20 apart, and 1/2 both
// as the root of 2x − 1 and as the float 0.5 of 4x² − 1.
KnownFactor random_factor(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> kind(0, 6), radicand(0, 2), odd_power(7, 15);
  const int k = std::array{2, 3, 5}[radicand(rng)];
  const std::string ks = std::to_string(k);
  switch (kind(rng)) {
    case 0: {
      // p/q within about 1/q² of √k
      const std::int64_t q = std::uniform_int_distribution<std::int64_t>(1000, 100000000)(rng);
      const auto p = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(k)) * q));
      mpq_class r(p, q);
      r.canonicalize();
      return {std::to_string(q) + "*x - " + std::to_string(p), {"q" + r.get_str()}};
    }
    case 1: return {"x^2 - " + ks, {"+s" + ks, "-s" + ks}};
    case 2: return {"3*x^2 - " + std::to_string(3 * k), {"+s" + ks, "-s" + ks}};
    case 3: {
      const std::string m = std::to_string(2 * odd_power(rng) + 1);
      return {"x^2 - " + ks + " - 10^(-" + m + ")", {"+t" + ks + "," + m, "-t" + ks + "," + m}};
    }
    case 4: return {"x^3 - " + ks, {"c" + ks + ",0", "c" + ks + ",1", "c" + ks + ",2"}};
    case 5: return {"x - 1/" + ks + " - 10^(-20)", {"q1/" + ks + "+"}};
    default: return radicand(rng) == 0 ? KnownFactor{"4*x^2 - 1", {"q1/2", "q-1/2"}} : KnownFactor{"2*x - 1", {"q1/2"}};
  }
}

bool free_of_floats(const Expression& root) { return root.fmt_debug().find("Float") == std::string::npos; }

// Whether the root makes the factor zero: exactly (Integer 0) when the root
// is free of floats, else to within 1e-9 of the size of the factor's terms
// there.
bool vanishes(const Expression& factor, const Expression& root) {
  if (free_of_floats(root)) {
    const Expression value = expand(substitute(factor, {{"x", root}}).simplify());
    return value.is_integer() && value.integer_value() == 0;
  }
  const auto z = complex_value(root, {});
  if (!z) return false;
  const auto value = complex_value(factor, {{"x", *z}});
  double scale = 0;
  for (const Expression& term : flatten_add_terms(expand(factor)))
    if (const auto t = complex_value(term, {{"x", *z}})) scale += std::abs(*t);
  return value && std::abs(*value) <= 1e-9 * scale;
}

// Random products of three to five such factors, times (x − 11)³ so that
// the smart solver too solves them factor by factor: as many roots as the
// factors have distinct ones, each making a factor zero, none listed twice.
TEST(FactoredForms, NearlyEqualRootsOfDifferentFactorsAreAllKept) {
  std::mt19937_64 rng(1103);
  std::uniform_int_distribution<int> count(3, 5);
  for (int round = 0; round < 60; ++round) {
    std::vector<Expression> factors{parse("x - 11")};
    std::set<std::string> distinct{"q11"};
    std::string text = "(x - 11)^3";
    for (int n = count(rng); n > 0; --n) {
      const KnownFactor f = random_factor(rng);
      factors.push_back(parse(f.text));
      distinct.insert(f.roots.begin(), f.roots.end());
      text += "*(" + f.text + ")";
    }
    const Expression product = parse(text);
    for (const SolverResult& r : {smart(product), solve_polynomial(product, x_var)}) {
      EXPECT_EQ(r.solutions().size(), distinct.size()) << text << ": " << r.fmt_debug();
      std::set<std::string> written;
      for (const Expression& root : r.solutions()) {
        EXPECT_TRUE(written.insert(root.fmt_debug()).second) << text << ": " << root.fmt_debug() << " twice";
        EXPECT_TRUE(std::any_of(factors.begin(), factors.end(), [&](const Expression& f) { return vanishes(f, root); }))
            << text << ": " << root.fmt_debug();
      }
    }
  }
}

}  // namespace

namespace {

// A factor of the random quotients below with its roots taken exactly: a
// float coefficient counts as the rational the double holds, so x − 0.1
// has the root 3602879701896397/2^55 and 10.0·x − 1.0 the root 1/10.
struct ExactFactor {
  std::string text;
  std::vector<mpq_class> roots;
};

mpq_class exact_double(double v) { return *mpq_from_double(v); }

std::string coefficient(std::int64_t c, bool as_float) { return "(" + std::to_string(c) + (as_float ? ".0)" : ")"); }

// Linear and quadratic factors with roots among a few rationals, each
// written with exact or float coefficients, or as x minus a decimal.
ExactFactor random_exact_factor(std::mt19937_64& rng) {
  static constexpr std::array<std::pair<int, int>, 8> kRoots{
      {{1, 2}, {1, 4}, {1, 10}, {1, 5}, {3, 2}, {-3, 4}, {3, 10}, {1, 3}}};
  static constexpr std::array<const char*, 8> kDecimals{"0.5", "0.25", "0.1", "0.2", "1.5", "-0.75", "0.3", "2.0"};
  std::uniform_int_distribution<std::size_t> pick(0, kRoots.size() - 1);
  std::uniform_int_distribution<int> kind(0, 4);
  const auto [p, q] = kRoots[pick(rng)];
  switch (kind(rng)) {
    case 0:
    case 1: return {coefficient(q, kind(rng) < 2) + "*x - " + coefficient(p, kind(rng) < 2), {mpq_class(p, q)}};
    case 2: {
      const char* decimal = kDecimals[pick(rng)];
      return {std::string("x - (") + decimal + ")", {exact_double(std::stod(decimal))}};
    }
    default: {
      // (q·x − p)(s·x − r) multiplied out
      const auto [r, s] = kRoots[pick(rng)];
      const bool as_float = kind(rng) < 2;
      return {coefficient(q * s, as_float) + "*x^2 + " + coefficient(-(p * s + q * r), as_float) + "*x + " +
                  coefficient(p * r, as_float),
              {mpq_class(p, q), mpq_class(r, s)}};
    }
  }
}

bool holds(const std::vector<mpq_class>& values, const mpq_class& v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

std::string joined(const std::vector<ExactFactor>& factors) {
  std::string out = "1";
  for (const ExactFactor& f : factors) out += "*(" + f.text + ")";
  return out;
}

// Random quotients of such factors, exact and float coefficients mixed: the
// roots are the numerators' roots that no denominator has, each once,
// compared exactly in rationals; no root lies at a pole and none that is
// no pole is lost.
TEST(FactoredForms, RandomQuotientsHaveNoRootAtAPole) {
  std::mt19937_64 rng(2207);
  std::uniform_int_distribution<int> count(1, 3);
  int poles_met = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<ExactFactor> top, bottom;
    for (int n = count(rng); n > 0; --n) top.push_back(random_exact_factor(rng));
    for (int n = count(rng); n > 0; --n) bottom.push_back(random_exact_factor(rng));
    std::vector<mpq_class> zeros, expected;
    for (const ExactFactor& f : bottom) zeros.insert(zeros.end(), f.roots.begin(), f.roots.end());
    for (const ExactFactor& f : top)
      for (const mpq_class& r : f.roots)
        if (holds(zeros, r))
          ++poles_met;
        else if (!holds(expected, r))
          expected.push_back(r);
    // Roots apart by less than the doubles tell, 3/10 beside the double
    // 0.3, are one or two as float roots are merged, tested elsewhere.
    const auto close = [&](const mpq_class& a) {
      return std::count_if(expected.begin(), expected.end(),
                           [&](const mpq_class& b) { return std::abs(a.get_d() - b.get_d()) < 1e-12; }) > 1;
    };
    if (std::any_of(expected.begin(), expected.end(), close)) continue;
    const std::string text = "(" + joined(top) + ")/(" + joined(bottom) + ")";
    const Expression quotient = parse(text);
    const SolverResult r = smart(quotient);
    ASSERT_TRUE(complete(r)) << text << ": " << r.fmt_debug();
    ASSERT_EQ(r.solutions().size(), expected.size()) << text << ": " << r.fmt_debug();
    for (const Expression& root : r.solutions()) {
      const auto z = complex_value(root, {});
      ASSERT_TRUE(z) << text << ": " << root.fmt_debug();
      EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const mpq_class& v) {
        return std::abs(*z - v.get_d()) <= 1e-12 * (1 + std::abs(v.get_d()));
      })) << text << ": " << root.fmt_debug();
    }
  }
  EXPECT_GT(poles_met, 100);
}

}  // namespace
