#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse_helpers.hpp"
#include "parser/name_cache.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

const Expression a = sym("a"), b = sym("b"), f = sym("f"), k = sym("k"), n = sym("n"), x = sym("x");

struct Case {
  std::string text;
  Expression expected;
};

void expect_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(parsed(c.text), c.expected) << c.text << " gave " << parsed(c.text).fmt_debug();
}

TEST(FunctionForms, CalculusNotationBuildsNamedCalls) {
  const Expression k_is_1 = Expression::relation(k, num(1), RelationType::Equal);
  expect_all({
      {"\\int x d x", fn("indefinite_integral", {x, x})},
      {"∫ (x^2) d x", fn("indefinite_integral", {Expression::pow(x, num(2)), x})},
      {"\\int {x^2} d x", fn("indefinite_integral", {Expression::pow(x, num(2)), x})},
      {"\\int_{0}^{1} x d x", fn("definite_integral", {x, x, num(0), num(1)})},
      {"∮ f d z", fn("contour_integral", {f, sym("z")})},
      {"\\sum_{k=1}^{n} k", fn("sum", {k, k_is_1, n})},
      {"\\sum_{k=1}^{n} k^2", Expression::pow(fn("sum", {k, k_is_1, n}), num(2))},
      {"∏_{k=1}^{n} (k^2)", fn("product", {Expression::pow(k, num(2)), k_is_1, n})},
      {"\\lim_{x} f", fn("limit", {f, x})},
      {"\\lim_{{x \\to 0}} f", fn("limit", {f, fn("approaches", {x, num(0)})})},
  });
}

TEST(FunctionForms, SubscriptedAndIdentifierCalls) {
  expect_all({
      {"J_n(x)", fn("bessel_j_indexed", {n, x})},
      {"J_ n(x)", fn("bessel_j_indexed", {n, x})},
      {"J_0(x)", fn("bessel_j_indexed", {sym("0"), x})},
      {"He_n(x)", fn("hermite_physicist_indexed", {n, x})},
      {"T_n(x)", fn("chebyshev_first_indexed", {n, x})},
      {"L_ n(x)", fn("laguerre_indexed", {n, x})},
      {"log_2(x)", fn("log_2", {x})},
      {"x_1(t)", fn("x_1", {sym("t")})},
      {"sin(x)", fn("sin", {x})},
      {"asin(x)", fn("arcsin", {x})},
      {"P(x)", fn("legendre_p", {x})},
      {"T(x)", fn("chebyshev_first", {x})},
      {"f(x)", fn("f", {x})},
      {"x (y+1)", fn("x", {Expression::add({sym("y"), num(1)})})},
      {"f _{2}(x)", fn("f_indexed", {num(2), x})},
      {"f _{2}^{3}(x)", fn("f_indexed_power", {num(2), num(3), x})},
      {"f _n(x)", fn("f_indexed", {n, x})},
      {"P _{n}(x)", fn("legendre_p_indexed", {n, x})},
      {"Sin[x]", fn("sin", {x})},
      {"BesselJ[n, x]", fn("bessel_j", {n, x})},
      {"FooBar[x]", fn("foo_bar", {x})},
      {"x [1]", fn("x", {num(1)})},
      {"A.det()", Expression::method_call(sym("A"), "det", {})},
      {"x_1", sym("x_1")},
  });
}

TEST(FunctionForms, LatexTextAndFontForms) {
  expect_all({
      {"\\binom{n}{k}", fn("binomial", {n, k})},
      {"\\choose{n}{k}", fn("binomial", {n, k})},
      {"\\text{speed}(t)", fn("speed", {sym("t")})},
      {"\\text{asin}(x)", fn("asin", {x})},
      {"\\text{v}", sym("v")},
      {"\\mathcal{L}(f)", fn("mathcal_l", {f})},
      {"\\mathcal{L}", sym("mathcal_L")},
      {"\\mathbb{R}", sym("mathbb_R")},
      {"\\mathbb{R}(x)", fn("mathbb_r", {x})},
  });
}

TEST(FunctionForms, WolframHeads) {
  expect_all({
      {"Plus[Times[2, x], Times[3, x]]", parsed("2*x + 3*x")},
      {"Plus[]", Expression::add(std::vector<Expression>{})},
      {"Times[]", Expression::mul(std::vector<Expression>{})},
      {"Subtract[a, b]", Expression::sub(a, b)},
      {"Subtract[a]", fn("subtract", {a})},
      {"Subtract[a, b, x]", fn("subtract", {a, b, x})},
      {"Divide[a, b]", Expression::div(a, b)},
      {"Divide[]", fn("divide", {})},
      {"Divide[1, 0]", Expression::div(num(1), num(0))},
      {"Abs[]", fn("abs", {})},
      {"Abs[x, a]", fn("abs", {x, a})},
      {"Abs[x,]", fn("abs", {x})},
      {"Abs [x]", fn("abs", {x})},
      {"D[f, x]", fn("derivative", {f, x})},
      {"Piecewise[x]", fn("piecewise", {x})},
      {"Log[x]", fn("ln", {x})},
      {"Im[x]", fn("imaginary", {x})},
      {"MoebiusMu[n]", fn("mobius", {n})},
      {"RiemannSiegelTheta[x]", fn("riemann_siegel_theta", {x})},
      {"SingularValueDecomposition[x]", fn("svd", {x})},
      {"Cos[x]", fn("cos", {x})},
      {"abs[x]", fn("abs", {x})},
  });
}

TEST(FunctionForms, LatexAndUnicodeCommands) {
  expect_all({
      {"\\sin^{-1}(x)", fn("arcsin", {x})},
      {"\\sin^{-2}(x)", fn("arcsin", {x})},
      {"\\sinh^{-1}(x)", fn("arcsinh", {x})},
      {"\\sec^{-1}(x)", fn("arcsec", {x})},
      {"\\sin(x)^2", Expression::pow(fn("sin", {x}), num(2))},
      {"\\sin (x)", fn("sin", {x})},
      {"\\sin{x}", fn("sin", {x})},
      {"\\sin()", fn("sin", {})},
      {"\\sin{x, a}", fn("sin", {x, a})},
      {"\\max(a, b, x)", fn("max", {a, b, x})},
      {"\\log(x)", fn("log", {x})},
      {"\\ln(x)", fn("ln", {x})},
      {"\\sqrt{x}", fn("sqrt", {x})},
      {"√(x)", fn("sqrt", {x})},
      {"∛(8)", fn("cbrt", {num(8)})},
      {"∜(x)", fn("fourth_root", {x})},
      {"\\pi(10)", fn("prime_pi", {num(10)})},
      {"π(10)", fn("prime_pi", {num(10)})},
      {"\\pi + 1", Expression::add({Expression::pi(), num(1)})},
      {"\\phi(n)", fn("euler_phi", {n})},
      {"φ(n)", fn("euler_phi", {n})},
      {"\\psi(x)", fn("digamma", {x})},
      {"\\delta(x)", fn("dirac_delta", {x})},
      {"\\Gamma(5)", fn("gamma", {num(5)})},
      {"\\zeta(2)", fn("riemann_zeta", {num(2)})},
      {"\\zeta", sym("zeta")},
  });
}

TEST(FunctionForms, GreekNablaAndDecorations) {
  expect_all({
      {"α", sym("alpha")},
      {"\\alpha", sym("alpha")},
      {"\\[Alpha]", sym("alpha")},
      {"Ω", sym("Omega")},
      {"Σ", sym("Sigma")},
      {"∇ f", fn("gradient", {f})},
      {"\\nabla f", fn("gradient", {f})},
      {"∇· f", fn("divergence", {f})},
      {"∇⋅ f", fn("divergence", {f})},
      {"\\nabla \\cdot f", fn("divergence", {f})},
      {"∇× f", fn("curl", {f})},
      {"\\nabla \\times f", fn("curl", {f})},
      {"∇^2 f", fn("laplacian", {f})},
      {"∇^{2} f", fn("laplacian", {f})},
      {"\\nabla^{02} f", fn("laplacian", {f})},
      {"∇^3 f", fn("nabla_power_3", {f})},
      {"∇^1 f", fn("nabla_power_1", {f})},
      {"∇^0 f", fn("nabla_power_0", {f})},
      {"∇^" + std::string(20, '9') + " f", fn("nabla_power_1", {f})},
      {"∇ x^2", Expression::pow(fn("gradient", {x}), num(2))},
      {"∇ (x^2)", fn("gradient", {Expression::pow(x, num(2))})},
      {"∇ {x, a}", fn("gradient", {Expression::set({x, a})})},
      {"\\mathbf{A}", Expression::symbol(Symbol::matrix("A"))},
      {"\\hat{H}", Expression::symbol(Symbol::operator_("H"))},
      {"\\mathbb{H}{q}", Expression::symbol(Symbol::quaternion("q"))},
      {"\\mathbb{R}{x}", fn("mathbb_R", {x})},
      {"\\mathbb{h}{q}", fn("mathbb_h", {sym("q")})},
      {"\\overline{z}", fn("conjugate", {sym("z")})},
      {"\\bar{z}", fn("bar", {sym("z")})},
      {"\\vec{a+b}", fn("vector", {Expression::add({a, b})})},
      {"\\tilde{a}", fn("tilde", {a})},
      {"\\dot{a}", fn("dot", {a})},
      {"\\ddot{a}", fn("ddot", {a})},
      {"\\underline{a}", fn("underline", {a})},
  });
  EXPECT_FALSE(parsed("\\mathbf{x}") == x);
}

TEST(FunctionForms, ComposedNamesGoThroughTheThreadsCache) {
  clear_caches();
  parsed("J_ n(x)");
  parsed("J_n(x)");
  EXPECT_EQ(function_name_cache_size(), 1u);
}

}  // namespace
