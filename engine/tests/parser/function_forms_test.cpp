/*
 * Checks which expression tree the parser builds for function-like notation: calculus signs,
 * subscripted calls, LaTeX commands, bracketed heads, Greek letters and accents. Each tree test
 * hands expect_all pairs of input text and expected tree, so a changed name, argument order or
 * grouping shows up as a different tree. The tests are split by notation because one function can
 * be named differently in each: Log[x] gives ln, while \log(x) stays log. The last test looks at
 * the thread's name cache instead of trees, so it has to clear that cache first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse_helpers.hpp"
#include "parser/name_cache.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using test_support::a, test_support::b, test_support::f, test_support::k, test_support::n, test_support::x;


// Without parentheses a sum takes only the next operand as its body, so \sum_{k=1}^{n} k^2 is the
// square of the whole sum. The product row writes (k^2) to bring the power inside. For
// definite_integral the arguments run integrand, variable, lower bound, upper bound.
TEST(FunctionForms, CalculusNotationBuildsNamedCalls) {
  // The lower limit stays one relation, k = 1, so sum and product get three arguments: body,
  // relation, upper limit.
  const Expression k_is_1 = Expression::relation(k, num(1), RelationType::Equal);
  expect_all({
      {"\\int x d x", call("indefinite_integral", {x, x})},
      {"∫ (x^2) d x", call("indefinite_integral", {Expression::pow(x, num(2)), x})},
      {"\\int {x^2} d x", call("indefinite_integral", {Expression::pow(x, num(2)), x})},
      {"\\int_{0}^{1} x d x", call("definite_integral", {x, x, num(0), num(1)})},
      {"∮ f d z", call("contour_integral", {f, sym("z")})},
      {"\\sum_{k=1}^{n} k", call("sum", {k, k_is_1, n})},
      {"\\sum_{k=1}^{n} k^2", Expression::pow(call("sum", {k, k_is_1, n}), num(2))},
      {"∏_{k=1}^{n} (k^2)", call("product", {Expression::pow(k, num(2)), k_is_1, n})},
      {"\\lim_{x} f", call("limit", {f, x})},
      {"\\lim_{{x \\to 0}} f", call("limit", {f, call("approaches", {x, num(0)})})},
  });
}

// Spacing and braces must not change the meaning: J_n(x) and J_ n(x) reach the same call although
// they are tokenized differently. An index written as part of the name stays a symbol, so J_0
// passes sym("0"), whereas the braced f _{2} passes the number 2. Names without an indexed form,
// such as log_2 and x_1, keep the subscript in the call's name.
TEST(FunctionForms, SubscriptedAndIdentifierCalls) {
  expect_all({
      {"J_n(x)", call("bessel_j_indexed", {n, x})},
      {"J_ n(x)", call("bessel_j_indexed", {n, x})},
      {"J_0(x)", call("bessel_j_indexed", {sym("0"), x})},
      {"He_n(x)", call("hermite_physicist_indexed", {n, x})},
      {"T_n(x)", call("chebyshev_first_indexed", {n, x})},
      {"L_ n(x)", call("laguerre_indexed", {n, x})},
      {"log_2(x)", call("log_2", {x})},
      {"x_1(t)", call("x_1", {sym("t")})},
      {"sin(x)", call("sin", {x})},
      {"asin(x)", call("arcsin", {x})},
      {"P(x)", call("legendre_p", {x})},
      {"T(x)", call("chebyshev_first", {x})},
      {"f(x)", call("f", {x})},
      {"x (y+1)", call("x", {Expression::add({sym("y"), num(1)})})},
      {"f _{2}(x)", call("f_indexed", {num(2), x})},
      {"f _{2}^{3}(x)", call("f_indexed_power", {num(2), num(3), x})},
      {"f _n(x)", call("f_indexed", {n, x})},
      {"P _{n}(x)", call("legendre_p_indexed", {n, x})},
      {"Sin[x]", call("sin", {x})},
      {"BesselJ[n, x]", call("bessel_j", {n, x})},
      {"FooBar[x]", call("foo_bar", {x})},
      {"x [1]", call("x", {num(1)})},
      {"A.det()", Expression::method_call(sym("A"), "det", {})},
      {"x_1", sym("x_1")},
  });
}

// A font command followed by an argument list becomes a call with a lower-case name, mathcal_l,
// while the bare form is a symbol that keeps its capital, mathcal_L. Text in \text is taken
// literally, so \text{asin}(x) stays asin although plain asin(x) becomes arcsin.
TEST(FunctionForms, LatexTextAndFontForms) {
  expect_all({
      {"\\binom{n}{k}", call("binomial", {n, k})},
      {"\\choose{n}{k}", call("binomial", {n, k})},
      {"\\text{speed}(t)", call("speed", {sym("t")})},
      {"\\text{asin}(x)", call("asin", {x})},
      {"\\text{v}", sym("v")},
      {"\\mathcal{L}(f)", call("mathcal_l", {f})},
      {"\\mathcal{L}", sym("mathcal_L")},
      {"\\mathbb{R}", sym("mathbb_R")},
      {"\\mathbb{R}(x)", call("mathbb_r", {x})},
  });
}

// Subtract turns into an operator only with exactly two arguments; with one or three it stays an
// ordinary call. Plus and Times accept an empty list, and the trailing comma in Abs[x,] adds no
// argument.
TEST(FunctionForms, WolframHeads) {
  expect_all({
      {"Plus[Times[2, x], Times[3, x]]", parsed("2*x + 3*x")},
      {"Plus[]", Expression::add(std::vector<Expression>{})},
      {"Times[]", Expression::mul(std::vector<Expression>{})},
      {"Subtract[a, b]", Expression::sub(a, b)},
      {"Subtract[a]", call("subtract", {a})},
      {"Subtract[a, b, x]", call("subtract", {a, b, x})},
      {"Divide[a, b]", Expression::div(a, b)},
      {"Divide[]", call("divide", {})},
      {"Divide[1, 0]", Expression::div(num(1), num(0))},
      {"Abs[]", call("abs", {})},
      {"Abs[x, a]", call("abs", {x, a})},
      {"Abs[x,]", call("abs", {x})},
      {"Abs [x]", call("abs", {x})},
      {"D[f, x]", call("derivative", {f, x})},
      {"Piecewise[x]", call("piecewise", {x})},
      {"Log[x]", call("ln", {x})},
      {"Im[x]", call("imaginary", {x})},
      {"MoebiusMu[n]", call("mobius", {n})},
      {"RiemannSiegelTheta[x]", call("riemann_siegel_theta", {x})},
      {"SingularValueDecomposition[x]", call("svd", {x})},
      {"Cos[x]", call("cos", {x})},
      {"abs[x]", call("abs", {x})},
  });
}

// The same command can be a value or a function depending on what follows: \pi(10) is prime_pi,
// but \pi + 1 uses the constant; \zeta(2) is riemann_zeta, but \zeta alone is a symbol. An
// exponent after the argument list, as in \sin(x)^2, raises the finished call.
TEST(FunctionForms, LatexAndUnicodeCommands) {
  expect_all({
      {"\\sin^{-1}(x)", call("arcsin", {x})},
      {"\\sin^{-2}(x)", call("arcsin", {x})},
      {"\\sinh^{-1}(x)", call("arcsinh", {x})},
      {"\\sec^{-1}(x)", call("arcsec", {x})},
      {"\\sin(x)^2", Expression::pow(call("sin", {x}), num(2))},
      {"\\sin (x)", call("sin", {x})},
      {"\\sin{x}", call("sin", {x})},
      {"\\sin()", call("sin", {})},
      {"\\sin{x, a}", call("sin", {x, a})},
      {"\\max(a, b, x)", call("max", {a, b, x})},
      {"\\log(x)", call("log", {x})},
      {"\\ln(x)", call("ln", {x})},
      {"\\sqrt{x}", call("sqrt", {x})},
      {"√(x)", call("sqrt", {x})},
      {"∛(8)", call("cbrt", {num(8)})},
      {"∜(x)", call("fourth_root", {x})},
      {"\\pi(10)", call("prime_pi", {num(10)})},
      {"π(10)", call("prime_pi", {num(10)})},
      {"\\pi + 1", Expression::add({Expression::pi(), num(1)})},
      {"\\phi(n)", call("euler_phi", {n})},
      {"φ(n)", call("euler_phi", {n})},
      {"\\psi(x)", call("digamma", {x})},
      {"\\delta(x)", call("dirac_delta", {x})},
      {"\\Gamma(5)", call("gamma", {num(5)})},
      {"\\zeta(2)", call("riemann_zeta", {num(2)})},
      {"\\zeta", sym("zeta")},
  });
}

// The nabla exponent is read as a number, so ^{02} equals ^2 and gives laplacian, while other
// powers are put into the name. Twenty nines do not fit in 64 bits, and that row expects the same
// nabla_power_1 as ^1. Like the sum, nabla binds tighter than a power: ∇ x^2 squares the gradient.
TEST(FunctionForms, GreekNablaAndDecorations) {
  expect_all({
      {"α", sym("alpha")},
      {"\\alpha", sym("alpha")},
      {"\\[Alpha]", sym("alpha")},
      {"Ω", sym("Omega")},
      {"Σ", sym("Sigma")},
      {"∇ f", call("gradient", {f})},
      {"\\nabla f", call("gradient", {f})},
      {"∇· f", call("divergence", {f})},
      {"∇⋅ f", call("divergence", {f})},
      {"\\nabla \\cdot f", call("divergence", {f})},
      {"∇× f", call("curl", {f})},
      {"\\nabla \\times f", call("curl", {f})},
      {"∇^2 f", call("laplacian", {f})},
      {"∇^{2} f", call("laplacian", {f})},
      {"\\nabla^{02} f", call("laplacian", {f})},
      {"∇^3 f", call("nabla_power_3", {f})},
      {"∇^1 f", call("nabla_power_1", {f})},
      {"∇^0 f", call("nabla_power_0", {f})},
      {"∇^" + std::string(20, '9') + " f", call("nabla_power_1", {f})},
      {"∇ x^2", Expression::pow(call("gradient", {x}), num(2))},
      {"∇ (x^2)", call("gradient", {Expression::pow(x, num(2))})},
      {"∇ {x, a}", call("gradient", {Expression::set({x, a})})},
      {"\\mathbf{A}", Expression::symbol(Symbol::matrix("A"))},
      {"\\hat{H}", Expression::symbol(Symbol::operator_("H"))},
      {"\\mathbb{H}{q}", Expression::symbol(Symbol::quaternion("q"))},
      {"\\mathbb{R}{x}", call("mathbb_R", {x})},
      {"\\mathbb{h}{q}", call("mathbb_h", {sym("q")})},
      {"\\overline{z}", call("conjugate", {sym("z")})},
      {"\\bar{z}", call("bar", {sym("z")})},
      {"\\vec{a+b}", call("vector", {Expression::add({a, b})})},
      {"\\tilde{a}", call("tilde", {a})},
      {"\\dot{a}", call("dot", {a})},
      {"\\ddot{a}", call("ddot", {a})},
      {"\\underline{a}", call("underline", {a})},
  });
  // Equality has to see the symbol's type, or the \mathbf, \hat and \mathbb rows above would also
  // pass for plain symbols.
  EXPECT_FALSE(parsed("\\mathbf{x}") == x);
}

TEST(FunctionForms, ComposedNamesGoThroughTheThreadsCache) {
  // Earlier tests on this thread may have left composed names behind, and the exact count below
  // needs an empty start.
  clear_caches();
  parsed("J_ n(x)");
  parsed("J_n(x)");
  // Both spellings end in bessel_j_indexed, so together they may leave only one entry; a second
  // one would mean the name was cached under two keys.
  EXPECT_EQ(function_name_cache_size(), 1u);
}

}  // namespace
