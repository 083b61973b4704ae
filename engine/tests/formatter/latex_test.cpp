/*
 * Compares the LaTeX written for hand-built trees with exact expected strings, then checks the
 * bounds that stop oversized input. Most tests pass a table of input and expected text through
 * expect_all, which formats each row from depth 0 with a default context. Tests of wrapping, depth
 * and size call the formatter with their own context or starting depth, because those arguments
 * are what they examine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.hpp"
#include "formatter/latex_formatter.hpp"
#include "formatter/latex_function_formatter.hpp"
#include "core/matrix.hpp"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A failure becomes text starting with "ERROR", so a row that does not format shows up as a string
// mismatch with the reason in it, and the remaining rows still run.
std::string latex(const Expression& e, LaTeXContext context = {}) {
  auto r = to_latex_with_depth(e, context, 0);
  return r ? r.value() : "ERROR " + r.error().fmt_debug();
}

struct Case {
  Expression input;
  const char* expected;
};

void expect_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(latex(c.input), c.expected) << c.input.fmt_debug();
}

TEST(LaTeX, NumbersSymbolsAndConstants) {
  // Floats are written in plain decimals without an exponent: 1e21 gets its 22 digits and 1e-7
  // becomes 0.0000001. Negative zero keeps its sign, and a negative rational carries the sign in
  // its numerator. A whole rational such as 4/1 loses its denominator.
  expect_all({
      {num(-42), "-42"},
      {Expression::floating(2.0), "2"},
      {Expression::floating(0.1), "0.1"},
      {Expression::floating(-0.0), "-0"},
      {Expression::floating(1e21), "1000000000000000000000"},
      {Expression::floating(1e-7), "0.0000001"},
      {Expression::floating(std::nan("")), "NaN"},
      {Expression::floating(-INFINITY), "-inf"},
      {Expression::big_integer(mpz_class(1) << 70), "1180591620717411303424"},
      {Expression::rational(4, 1), "4"},
      {Expression::rational(-1, 2), "\\frac{-1}{2}"},
      {Expression::symbol(Symbol::matrix("A")), "\\mathbf{A}"},
      {Expression::symbol(Symbol::operator_("H")), "\\hat{H}"},
      {Expression::symbol(Symbol::quaternion("alpha")), "alpha"},
      {Expression::constant(MathConstant::TribonacciConstant), "\\alpha_3"},
      {Expression::constant(MathConstant::Undefined), "\\text{undefined}"},
  });
}

// A negated term turns into a subtraction when something stands before it: x + (-1 · y) gives "x -
// y", but with the negated term first the product is written out. A plain -3 is a number and not
// such a product, hence "x + -3". The subtracted sum needs its parentheses: with x = 5, y = 1, z =
// 2, x - (y + z) is 2, while x - y + z would be 6.
TEST(LaTeX, SumsProductsAndPowers) {
  // An exponent of one character stands bare and a longer one is braced, since "^" takes a single
  // token: x^10 would show only the 1 raised. For a call with a negative exponent, the sign moves
  // the call into a denominator and the rest stays as the power: -2 leaves 2, -1 · n leaves n, and
  // -1 leaves no exponent at all.
  expect_all({
      {raw_add({sym("x"), negated(sym("y"))}), "x - y"},
      {raw_add({negated(sym("y")), sym("x")}), "-1 \\cdot y + x"},
      {raw_add({sym("x"), negated(raw_add({sym("y"), sym("z")}))}), "x - \\left(y + z\\right)"},
      {raw_add({sym("x"), num(-3)}), "x + -3"},
      {raw_add({}), ""},
      {raw_mul({num(2), Expression::pi()}), "2\\pi"},
      {raw_mul({Expression::pi(), num(2)}), "\\pi \\cdot 2"},
      {raw_mul({num(-2), Expression::constant(MathConstant::NegativeInfinity)}), "-2 \\cdot -\\infty"},
      {raw_mul({num(2), sym("x"), sym("y")}), "2 \\cdot x \\cdot y"},
      {raw_mul({num(2), raw_add({sym("x"), num(1)})}), "2 \\cdot \\left(x + 1\\right)"},
      {quotient(sym("a"), sym("b")), "\\frac{a}{b}"},
      {raw_pow(sym("x"), num(2)), "x^2"},
      {raw_pow(sym("x"), num(10)), "x^{10}"},
      {raw_pow(sym("x"), num(-1)), "x^{-1}"},
      {raw_pow(sym("x"), Expression::rational(1, 2)), "\\sqrt{x}"},
      {raw_pow(raw_add({sym("a"), sym("b")}), num(2)), "\\left(a + b\\right)^2"},
      {raw_pow(raw_pow(sym("x"), num(2)), num(3)), "\\left(x^2\\right)^3"},
      {raw_pow(num(-2), num(2)), "\\left(-2\\right)^2"},
      {raw_pow(sym("x"), Expression::set({sym("a"), sym("b")})), "x^{a, b}"},
      {raw_pow(call("sin", {sym("x")}), num(2)), "\\sin^{2}(x)"},
      {raw_pow(call("f", {sym("x"), sym("y")}), num(2)), "\\f^{2}(x, y)"},
      // A negative power of a call is a fraction: \tan^{-1} reads as arctan.
      {raw_pow(call("tan", {sym("x")}), num(-1)), "\\frac{1}{\\tan(x)}"},
      {raw_pow(call("sqrt", {sym("x")}), num(-1)), "\\frac{1}{\\sqrt{x}}"},
      {raw_pow(call("sin", {sym("x")}), num(-2)), "\\frac{1}{\\sin^{2}(x)}"},
      {raw_pow(call("sin", {sym("x")}), Expression::rational(-1, 3)), "\\frac{1}{\\sin^{\\frac{1}{3}}(x)}"},
      {raw_pow(call("sin", {sym("x")}), raw_mul({num(-1), sym("n")})), "\\frac{1}{\\sin^{n}(x)}"},
      {raw_mul({num(2), raw_pow(call("cos", {sym("x")}), num(-1)), sym("y")}), "2 \\cdot \\frac{1}{\\cos(x)} \\cdot y"},
  });
}

TEST(LaTeX, PowerOfACallWritesNothingToStandardOutput) {
  // Capturing must start before the formatter runs. Its returned text is ignored, because this
  // test is about what reaches the stream.
  testing::internal::CaptureStdout();
  latex(raw_pow(call("sin", {sym("x")}), num(2)));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(LaTeX, ParenthesizedSumsWrapAgainAsParts) {
  // The flag asks a sum to parenthesize itself. A product already puts parentheses around a sum
  // factor and passes the flag on to it, so the factor ends up with two pairs, while the product
  // itself gets none.
  const LaTeXContext wrap{true};
  EXPECT_EQ(latex(raw_add({sym("x"), num(1)}), wrap), "\\left(x + 1\\right)");
  EXPECT_EQ(latex(raw_mul({num(2), raw_add({sym("x"), num(1)})}), wrap),
      "2 \\cdot \\left(\\left(x + 1\\right)\\right)");
}

TEST(LaTeX, OtherVariants) {
  // Each piece pairs a value with its condition; the second member is the value for "otherwise".
  PiecewiseData pw{{{sym("x"), Expression::relation(sym("x"), num(0), RelationType::Greater)}}, num(0)};
  // Identity and permutation matrices are expanded into all their entries. The permutation {1, 0}
  // puts the 1 of row 0 in column 1 and the 1 of row 1 in column 0.
  expect_all({
      {Expression::set({}), "\\{\\}"},
      {Expression::set({num(1), num(2)}), "\\{1, 2\\}"},
      {Expression::complex(num(3), num(4)), "3 + 4i"},
      {Expression::relation(sym("x"), num(2), RelationType::NotEqual), "x \\neq 2"},
      {Expression::relation(sym("x"), num(2), RelationType::Proportional), "x \\propto 2"},
      {Expression::piecewise(pw), "\\begin{cases} x & \\text{if } x > 0 \\\\ 0 & \\text{otherwise} \\end{cases}"},
      {Expression::interval(num(0), num(1), true, false), "[0, 1)"},
      {Expression::method_call(sym("v"), "norm", {}), "v.norm()"},
      {Expression::matrix(Matrix(IdentityMatrixData{2})), "\\begin{pmatrix} 1 & 0 \\\\ 0 & 1 \\end{pmatrix}"},
      {Expression::matrix(Matrix(MatrixData{{}})), "\\begin{pmatrix}  \\end{pmatrix}"},
      {Expression::matrix(Matrix(PermutationMatrixData{{1, 0}})),
       "\\begin{pmatrix} 0 & 1 \\\\ 1 & 0 \\end{pmatrix}"},
  });
}

TEST(LaTeX, HugeMatrixIsRefusedNotWalked) {
  // With 2^40 rows and columns there are 2^80 entries. A plain 64-bit product of the sides would
  // wrap to 0 and look small, so the refusal has to come from a count that survives this, and
  // before any entry is visited.
  auto r = to_latex_with_depth(Expression::matrix(Matrix(IdentityMatrixData{std::uint64_t{1} << 40})), {}, 0);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), FormattingErrorKind::TooManyTerms);
}

TEST(LaTeX, CalculusNodes) {
  const Expression f = sym("f");
  // After "\to" a digit can follow directly, but a letter needs a space, or "\toa" would read as
  // one command. Integral bounds and the upper bound of a sum are bare when they are one character
  // and braced otherwise; the product row braces even a single n.
  expect_all({
      {Expression::derivative(f, Symbol("x"), 1), "\\frac{d}{dx} f"},
      {Expression::derivative(f, Symbol("x"), 3), "\\frac{d^3}{dx^3} f"},
      {Expression::integral(f, Symbol("x")), "\\int f dx"},
      {Expression::definite_integral(f, Symbol("x"), num(0), num(1)), "\\int_0^1 f dx"},
      {Expression::definite_integral(f, Symbol("x"), num(-1), num(10)), "\\int_{-1}^{10} f dx"},
      {limit(f, "x", num(2), LimitDirection::Both), "\\lim_{x\\to2} f"},
      {limit(f, "x", num(2), LimitDirection::Left), "\\lim_{x\\to2^-} f"},
      {limit(f, "x", Expression::infinity(), LimitDirection::Right), "\\lim_{x\\to{\\infty}^+} f"},
      {limit(f, "x", sym("a"), LimitDirection::Both), "\\lim_{x\\to a} f"},
      {limit(f, "x", sym("a"), LimitDirection::Left), "\\lim_{x\\to a^-} f"},
      {Expression::calculus(SumForm{sym("i"), Symbol("i"), num(1), sym("n")}), "\\sum_{i=1}^n i"},
      {Expression::calculus(SumForm{sym("i"), Symbol("i"), num(1), num(10)}), "\\sum_{i=1}^{10} i"},
      {Expression::calculus(ProductForm{sym("i"), Symbol("i"), num(1), sym("n")}), "\\prod_{i=1}^{n} i"},
  });
}

TEST(LaTeX, FunctionCalls) {
  const Expression x = sym("x");
  const Expression n = sym("n");
  // The argument count picks the notation. A second argument is the base of log or the index of
  // sqrt, and three arguments to log fall back to a plain list. A factorial of two arguments is
  // written as named text instead of with "!". Names are case sensitive, so Sin gets no backslash.
  // For sum the order is body, variable, start, end.
  expect_all({
      {call("log", {x, num(2)}), "\\log_{2}(x)"},
      {call("log", {x}), "\\log(x)"},
      {call("log", {sym("a"), sym("b"), sym("c")}), "\\log(a, b, c)"},
      {call("sqrt", {x, num(3)}), "\\sqrt[3]{x}"},
      {call("sqrt", {x}), "\\sqrt{x}"},
      {call("exp", {x, sym("y")}), "\\exp(x)"},
      {call("abs", {x}), "|x|"},
      {call("digamma", {x}), "\\psi(x)"},
      {call("laplacian", {x}), "\\nabla^2 x"},
      {call("factorial", {n}), "n!"},
      {call("factorial", {raw_add({n, num(1)})}), "\\left(n + 1\\right)!"},
      {call("double_factorial", {num(7)}), "7!!"},
      {call("factorial", {sym("a"), sym("b")}), "\\text{factorial}(a, b)"},
      {call("bessel_j_indexed", {n, x}), "J_n(x)"},
      {call("legendre_p_indexed", {num(10), x}), "P_{10}(x)"},
      {call("bessel_j_indexed", {x}), "bessel_j_indexed(x)"},
      {call("chebyshev_second_indexed", {n, x}), "chebyshev_second_indexed(n, x)"},
      {call("derivative", {sym("f"), sym("t")}), "\\frac{d}{dt} f"},
      {call("derivative", {sym("f")}), "\\frac{d}{dx}(f)"},
      {call("sum", {sym("i"), sym("i"), num(1), n}), "\\sum_{i=1}^{n} i"},
      {call("integrate", {sym("f"), x}), "\\int f \\, dx"},
      {call("integrate", {sym("f")}), "\\int(f)"},
      {call("sin", {}), "\\sin"},
      {call("g", {}), "g"},
      {call("Sin", {x}), "Sin(x)"},
      {call("arcsinh", {x}), "\\arcsinh(x)"},
      {call("max", {sym("a"), sym("b")}), "\\max(a, b)"},
  });
}

TEST(LaTeX, DepthAndSizeLimits) {
  EXPECT_TRUE(to_latex_with_depth(sym("x"), {}, 1000));
  EXPECT_EQ(to_latex_with_depth(sym("x"), {}, 1001).error(), FormattingError::recursion_limit_exceeded(1001, 1000));
  // The sum itself sits at the permitted depth 1000; its terms are one level deeper, and that is
  // where the error with depth 1001 arises.
  EXPECT_EQ(to_latex_with_depth(raw_add({sym("x"), sym("y")}), {}, 1000).error(),
            FormattingError::recursion_limit_exceeded(1001, 1000));
  EXPECT_EQ(to_latex_with_depth(call("f", {sym("x")}), {}, 1000).error().fmt_debug(),
            "RecursionLimitExceeded { depth: 1001, limit: 1000 }");

  // Parts up to the node bound are written; past it, TooManyTerms.
  std::vector<Expression> terms(10001, sym("x"));
  EXPECT_TRUE(to_latex_with_depth(Expression::raw_add(terms), {}, 0));
  EXPECT_TRUE(function_to_latex_with_depth("f", terms, {}, 0));
  // An empty result means the count is accepted, and the bound itself is still allowed. Calling
  // the check directly avoids building a tree of that many parts.
  EXPECT_FALSE(check_format_terms(MAX_FORMAT_TERMS));
  EXPECT_EQ(check_format_terms(MAX_FORMAT_TERMS + 1)->fmt_debug(),
            "TooManyTerms { count: 16777217, limit: 16777216 }");

  // A deep tree stops at the limit instead of exhausting the stack.
  auto deep = to_latex_with_depth(nested_calls(9000), {}, 0);
  ASSERT_FALSE(deep);
  EXPECT_EQ(deep.error().kind(), FormattingErrorKind::RecursionLimitExceeded);
}

}  // namespace
