#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/expression_data.hpp"
#include "parse_helpers.hpp"
#include "parser/operator_values.hpp"
#include "parser/parser.hpp"
#include "simplify/identical_trees.hpp"

namespace {

using namespace quorvane;
using namespace quorvane::testing;

// The same tree, also in what is known of its root.
::testing::AssertionResult same_value(const Expression& fast, const Expression& reference) {
  if (identical_trees(fast, reference) && fast.known_simplified() == reference.known_simplified())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << fast.fmt_debug() << (fast.known_simplified() ? " (marked)" : "")
                                       << "\n  instead of " << reference.fmt_debug()
                                       << (reference.known_simplified() ? " (marked)" : "");
}

// Operands of the shapes the direct paths take and of the shapes next to
// them: numbers of every kind and edge, symbols of every type, constants,
// calls and powers with and without their mark, products and sums.
std::vector<Expression> edge_operands() {
  const Expression x = sym("x"), y = sym("y");
  const Expression sin_x = call("sin", {x});
  const std::int64_t min = std::numeric_limits<std::int64_t>::min(), max = std::numeric_limits<std::int64_t>::max();
  std::vector<Expression> out = {
      num(0), num(1), num(-1), num(2), num(-7), num(min), num(max), num(min + 1),
      num(3), num(-2), num(4), num(6), Expression::rational(1, 9), Expression::rational(-3, 4), Expression::rational(max, 2),
      Expression::big_integer(mpz_class("123456789012345678901234567890")), Expression::floating(2.5),
      Expression::floating(0.0), Expression::floating(-0.0), Expression::floating(1e-12), x, y,
      Expression::symbol(Symbol::matrix("A")), Expression::symbol(Symbol::quaternion("q")),
      Expression::symbol(Symbol::operator_("D")), Expression::constant(MathConstant::Pi),
      Expression::constant(MathConstant::I), sin_x, sin_x.simplify(), call("sin", {num(0)}),
      call("sin", {num(0)}).simplify(), call("sqrt", {x}), call("sqrt", {x}).simplify(), call("sqrt", {num(4)}),
      call("exp", {call("ln", {x})}), call("f", {x}),
      Expression::undefined_call(), Expression::pow(x, num(2)), Expression::raw_pow(x, num(2)),
      Expression::pow(x, num(-1)), Expression::pow(num(2), x), Expression::raw_pow(num(2), num(-1)),
      Expression::pow(sin_x.simplify(), num(3)), Expression::mul(num(3), x), Expression::mul(num(-1), x),
      Expression::mul(Expression::rational(1, 9), y), Expression::mul(Expression::floating(0.5), x),
      Expression::mul(num(min), x), Expression::mul({num(4), x, y}), Expression::mul(x, y),
      Expression::raw_mul({num(3), x}), Expression::mul(num(5), Expression::pow(x, num(2))),
      Expression::add(x, num(1)), Expression::mul(num(2), Expression::add(x, num(1))),
      Expression::matrix({{num(1), num(2)}, {num(3), num(4)}}), Expression::set({x, num(1)})};
  return out;
}

// Every distinct subtree of the sample formulas as parsed.
std::vector<Expression> corpus_operands() {
  std::vector<Expression> out;
  const Parser parser;
  const std::vector<std::string> formulas = sample_formulas();
  for (std::size_t i = 0; i < formulas.size(); i += 7) {
    auto r = parser.parse(formulas[i]);
    if (!r.ok()) continue;
    std::vector<Expression> stack{r.value()};
    while (!stack.empty()) {
      Expression e = stack.back();
      stack.pop_back();
      out.push_back(e);
      if (e.is_add() || e.is_mul()) {
        for (const Expression& o : e.operands()) stack.push_back(o);
      } else if (e.is_pow()) {
        stack.push_back(e.base());
        stack.push_back(e.exponent());
      } else if (e.is_function()) {
        for (const Expression& a : e.function_args()) stack.push_back(a);
      }
    }
  }
  return out;
}

void expect_same_values(const Expression& a, const Expression& b) {
  EXPECT_TRUE(same_value(product_value(a, b), Expression::mul(a, b))) << a.fmt_debug() << " * " << b.fmt_debug();
  EXPECT_TRUE(same_value(negated_value(a), Expression::neg(a))) << "-" << a.fmt_debug();
  EXPECT_TRUE(same_value(difference_value(a, b), Expression::sub(a, b))) << a.fmt_debug() << " - " << b.fmt_debug();
  EXPECT_TRUE(same_value(quotient_value(a, b), Expression::div(a, b))) << a.fmt_debug() << " / " << b.fmt_debug();
  EXPECT_TRUE(same_value(power_value(a, b), Expression::pow(a, b))) << a.fmt_debug() << " ^ " << b.fmt_debug();
}

// Simplifying marks a node that is its own simplification, so each side of
// a comparison gets operands that no operation has met yet.
TEST(OperatorValues, EqualTheCanonicalConstructorsOnEdgeOperands) {
  const std::size_t count = edge_operands().size();
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < count; ++j) {
      auto fresh = [&](auto operation) {
        const std::vector<Expression> operands = edge_operands();
        return operation(operands[i], operands[j]);
      };
      const std::string text = edge_operands()[i].fmt_debug() + " and " + edge_operands()[j].fmt_debug();
      EXPECT_TRUE(same_value(fresh(product_value), fresh([](Expression a, Expression b) { return Expression::mul(a, b); })))
          << text;
      EXPECT_TRUE(same_value(fresh([](Expression a, Expression) { return negated_value(a); }),
                             fresh([](Expression a, Expression) { return Expression::neg(a); })))
          << text;
      EXPECT_TRUE(same_value(fresh(difference_value), fresh(Expression::sub))) << text;
      EXPECT_TRUE(same_value(fresh(quotient_value), fresh(Expression::div))) << text;
      EXPECT_TRUE(same_value(fresh(power_value), fresh(Expression::pow))) << text;
    }
  }
}

TEST(OperatorValues, EqualTheCanonicalConstructorsOnTheSampleFormulas) {
  std::vector<Expression> operands = corpus_operands();
  const std::vector<Expression> edges = edge_operands();
  operands.insert(operands.end(), edges.begin(), edges.end());
  std::mt19937 rng(31415);
  for (int n = 0; n < 20000; ++n) {
    const Expression& a = operands[rng() % operands.size()];
    const Expression& b = operands[rng() % operands.size()];
    expect_same_values(a, b);
    // Results feed further operations, as in a chain of operators.
    expect_same_values(product_value(a, b), negated_value(b));
  }
}

// The parse of a formula with the direct paths against the parse that
// builds every operator through the canonical constructors, one at a time.
void expect_same_parse(const Parser& parser, const std::string& formula) {
  auto fast = parser.parse(formula);
  std::optional<Result<Expression, ParseError>> reference;
  {
    const CanonicalConstructorsOnly only;
    reference.emplace(parser.parse(formula));
  }
  ASSERT_EQ(fast.ok(), reference->ok()) << formula;
  if (!fast.ok()) {
    EXPECT_EQ(fast.error().text(), reference->error().text()) << formula;
    return;
  }
  // What is known of the nodes may differ where a like term keeps its
  // first node in one build and is rebuilt in the other; the trees may not.
  EXPECT_TRUE(identical_trees(fast.value(), reference->value()))
      << formula << "\n  " << fast.value().fmt_debug() << "\n  instead of " << reference->value().fmt_debug();
}

TEST(OperatorValues, SampleFormulasParseToTheTreesOfTheCanonicalConstructors) {
  const std::vector<std::string> formulas = sample_formulas();
  const Parser parser;
  for (const std::string& f : formulas) expect_same_parse(parser, f);
}

// Chains of sums and differences of terms that cancel, merge and reorder,
// with products, quotients, powers and calls among them.
TEST(OperatorValues, RandomFormulasParseToTheTreesOfTheCanonicalConstructors) {
  const std::vector<std::string> terms = {
      "x", "y", "z", "2*x", "3*x", "-x", "x*y", "2*x*y", "y*x", "3*y*x*z", "x^2", "2*x^2", "x^3", "y^2/28", "x/11",
      "y/9", "1/2", "3/4", "-5", "0", "1", "7", "99/5", "sin(x)", "62*sin(x)", "cos(x)", "sin(x)^2", "cos(x)^2",
      "2*sin(x)^2", "exp(x)", "27*exp(x)", "ln(x)", "sqrt(x)", "sqrt(x)^2", "f(x)", "f(x)^2", "sin(0)", "0.5",
      "2.5*x", "x^-1", "x^0", "x^1", "(x + 1)", "(x - 1)*(x + 2)", "2*(x + y)", "x*x", "A", "99999999999999999999",
      "9223372036854775807", "9223372036854775807*x", "-9223372036854775807 - 1", "x/0", "0/5", "6/3", "-(x)",
      "-(2*x)", "-(y/9)", "e", "pi", "i", "i*i", "x/2", "x/3", "y/2", "1/3", "2/3", "5*x/2", "sin(x)/2", "x^2/2",
      "f(y)/3", "x/i", "-x*y", "5*x*y*z", "x*y*z", "x*y/2", "2*x^2*y"};
  std::mt19937 rng(2024);
  const Parser parser;
  for (int n = 0; n < 10000; ++n) {
    std::string formula;
    for (std::size_t k = 0, count = 1 + rng() % 12; k < count; ++k) {
      if (k > 0) formula += "+-+-*/"[rng() % (k % 4 == 3 ? 6 : 4)];
      formula += terms[rng() % terms.size()];
    }
    expect_same_parse(parser, formula);
  }
}

// Long chains, where all the terms wait to be summed at once: distinct and
// repeated symbols (alone first, so that the first other monomial groups
// the symbols before it), like terms that cancel and come back, Rational
// and 64-bit coefficients, products of several factors and numbers.
TEST(OperatorValues, LongChainsParseToTheTreesOfTheCanonicalConstructors) {
  const std::vector<std::string> terms = {"x", "y", "2*x", "-x", "x*y", "2*x*y", "-x*y", "x^2", "3*x^2", "1/2", "-1/2",
                                          "7", "-7", "sin(x)", "sin(x)^2", "cos(x)^2", "5*x/2", "x/3",
                                          "9223372036854775807*y", "x*y*z", "2*x*y*z"};
  std::mt19937 rng(65);
  const Parser parser;
  for (int n = 0; n < 400; ++n) {
    std::string formula;
    const std::size_t count = 9 + rng() % 120;
    const std::size_t symbols_first = rng() % (count + 1);
    for (std::size_t k = 0; k < count; ++k) {
      if (k > 0) formula += rng() % 4 == 0 ? " - " : " + ";
      if (k < symbols_first || rng() % 3 == 0) formula += "s" + std::to_string(rng() % (n % 2 ? 30 : 3000));
      else formula += terms[rng() % terms.size()];
    }
    expect_same_parse(parser, formula);
  }
}

}  // namespace
