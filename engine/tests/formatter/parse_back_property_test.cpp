#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "core/evaluation/eval_context.hpp"
#include "fixtures.hpp"
#include "formatter/latex_formatter.hpp"
#include "formatter/simple_formatter.hpp"
#include "formatter/smart_display_formatter.hpp"
#include "parser/parser.hpp"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Random real-valued expressions from the forms that both the LaTeX and the
// plain-text grammar read: integers, rationals, floats, the symbols x, y
// and z, π and e, sums, products, quotients,
// differences, negations, powers with numeric or symbolic exponents and
// calls of sin, cos, tan, arctan, exp, ln, sqrt, abs and factorial, built
// canonically or raw.
//
// Left out, because the grammar has no reading of the written form: the
// golden ratio and Euler's constant in plain text ("φ" and "γ" read as the
// Greek-letter symbols), infinities, complex numbers, sets, matrices,
// relations, piecewise expressions, intervals, calculus nodes and method
// calls, and in LaTeX the power of a call ("\sin^{2}(x)") and the
// exponential ("\exp(x)").
//
// LaTeX is read with the implicit-multiplication pre-pass off when it holds
// "\left(": the pre-pass reads "\left(x\right)" as "\left*(x*\right)".
// The one LaTeX form that needs the pre-pass, a number times a constant
// ("2\pi"), is therefore not checked beside such a group, and a rational
// times a constant ("\frac{1}{2}\pi") not at all: the pre-pass inserts no
// "*" after "}".
class RandomRealExpressions {
 public:
  explicit RandomRealExpressions(std::uint32_t seed) : rng_(seed) {}

  Expression make(int depth) {
    if (depth <= 0 || pick(5) == 0) return leaf();
    // Half of the nodes are built raw, so that shapes the simplifier would
    // fold (a negated sum, a power of a power, a product inside a product)
    // reach the formatters too.
    const bool raw = pick(2) == 0;
    switch (pick(9)) {
      case 0: return sum({make(depth - 1), make(depth - 1)}, raw);
      case 1: return sum({make(depth - 1), product({num(-1), make(depth - 1)}, raw)}, raw);
      case 2: return product({make(depth - 1), make(depth - 1)}, raw);
      case 3: return product({make(depth - 1), power(make(depth - 1), num(-1), raw)}, raw);
      case 4: return product({num(-1), make(depth - 1)}, raw);
      case 5: return sum({make(depth - 1), make(depth - 1), make(depth - 1)}, raw);
      case 6: return power(make(depth - 1), exponent(depth), raw);
      default: return Expression::function(kFunctions[pick(std::size(kFunctions))], {make(depth - 1)});
    }
  }

  double point() { return std::uniform_real_distribution<double>(0.2, 2.5)(rng_); }

 private:
  static constexpr const char* kFunctions[] = {"sin", "cos", "tan", "arctan", "exp", "ln", "sqrt", "abs", "factorial"};
  static constexpr const char* kNames[] = {"x", "y", "z"};

  int pick(std::size_t n) { return static_cast<int>(rng_() % n); }

  static Expression sum(std::vector<Expression> terms, bool raw) {
    return raw ? Expression::raw_add(std::move(terms)) : Expression::add(std::move(terms));
  }
  static Expression product(std::vector<Expression> factors, bool raw) {
    return raw ? Expression::raw_mul(std::move(factors)) : Expression::mul(std::move(factors));
  }
  static Expression power(Expression base, Expression exponent, bool raw) {
    return raw ? Expression::raw_pow(std::move(base), std::move(exponent))
               : Expression::pow(std::move(base), std::move(exponent));
  }

  Expression leaf() {
    switch (pick(7)) {
      case 0: return num(pick(21) - 9);
      case 1: return Expression::rational(pick(15) - 7, pick(6) + 2);
      case 2: return Expression::floating(static_cast<double>(pick(4000) - 2000) / 64.0);
      case 3: return pick(2) ? Expression::pi() : Expression::e();
      default: return sym(kNames[pick(3)]);
    }
  }

  Expression exponent(int depth) {
    switch (pick(4)) {
      case 0: return Expression::rational(pick(2) ? 1 : -1, pick(2) + 2);
      case 1: return make(depth - 2);
      default: return num(pick(7) - 3);
    }
  }

  std::mt19937 rng_;
};

// Whether some node of `e` satisfies `test`.
template <class Test>
bool any_node(const Expression& e, const Test& test) {
  if (test(e)) return true;
  if (e.is_pow()) return any_node(e.base(), test) || any_node(e.exponent(), test);
  if (!e.is_function() && !e.is_add() && !e.is_mul()) return false;
  for (const Expression& part : e.is_function() ? e.function_args() : e.operands()) {
    if (any_node(part, test)) return true;
  }
  return false;
}

bool latex_grammar_reads(const Expression& e) {
  return !any_node(e, [](const Expression& n) {
    return (n.is_pow() && n.base().is_function()) || n.is_function("exp");
  });
}

// Whether the LaTeX has a number written directly before a constant
// ("2\pi"), which reads as a product only through the pre-pass, and only
// after a digit ("\frac{1}{2}\pi" does not read at all).
bool has_number_times_constant(const Expression& e, bool rational_only) {
  return any_node(e, [&](const Expression& n) {
    return n.is_mul() && n.operands().size() == 2 && n.operands()[0].is_number() && n.operands()[1].is_constant() &&
           (!rational_only || n.operands()[0].is_rational());
  });
}

// The value at a point, when it is a finite real number.
std::optional<double> value_at(const Expression& e, const VariableMap& point) {
  auto r = evaluate_with_context(e, EvalContext::numeric_with(point));
  if (!r || !r.value().is_number()) return std::nullopt;
  const double v = r.value().number().to_float();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

bool close(double a, double b) { return std::fabs(a - b) <= 1e-7 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

struct Tally {
  int compared = 0;
  int unevaluated = 0;  // the reading has no numeric value where the original has one
  int failures = 0;
};

// Parses `text` back and compares its value with that of `original` at
// the points; reports the first difference.
void check_reads_back(const Expression& original, const std::string& text, const std::vector<VariableMap>& points,
                      Tally& tally, Parser parser = {}) {
  if (tally.failures > 10) return;
  if (!parser.implicit_multiplication) testing::internal::CaptureStdout();
  auto parsed = parser.parse(text);
  if (!parser.implicit_multiplication) testing::internal::GetCapturedStdout();
  if (!parsed) {
    ++tally.failures;
    ADD_FAILURE() << "does not parse: " << text << "\n  " << parsed.error().fmt_debug() << "\n  "
                  << original.fmt_debug();
    return;
  }
  for (const VariableMap& point : points) {
    const std::optional<double> expected = value_at(original, point);
    if (!expected) continue;
    const std::optional<double> got = value_at(parsed.value(), point);
    if (!got) {
      ++tally.unevaluated;
      continue;
    }
    ++tally.compared;
    if (!close(*expected, *got)) {
      ++tally.failures;
      ADD_FAILURE() << "reads back differently: " << text << "\n  expected " << *expected << ", got "
                    << *got << "\n  original "
                    << original.fmt_debug() << "\n  parsed   " << parsed.value().fmt_debug();
      return;
    }
  }
}

TEST(ParseBack, LaTeXAndPlainTextReadBackToTheSameValue) {
  RandomRealExpressions random(20240611);
  Tally latex_tally;
  Tally plain_tally;
  constexpr int kExpressions = 3000;
  for (int i = 0; i < kExpressions; ++i) {
    const Expression e = random.make(4);
    std::vector<VariableMap> points(3);
    for (VariableMap& point : points) {
      for (const char* name : {"x", "y", "z"}) point.emplace(name, Expression::floating(random.point()));
    }
    auto plain = to_simple_with_depth(e, {}, 0);
    ASSERT_TRUE(plain) << e.fmt_debug();
    check_reads_back(e, plain.value(), points, plain_tally);
    if (!latex_grammar_reads(e)) continue;
    auto latex = to_latex_with_depth(e, {}, 0);
    ASSERT_TRUE(latex) << e.fmt_debug();
    const bool groups = latex.value().find("\\left(") != std::string::npos;
    if (has_number_times_constant(e, !groups)) continue;
    check_reads_back(e, latex.value(), points, latex_tally, Parser{!groups});
  }
  // Most expressions have a real value somewhere, so the comparison is
  // not vacuous.
  EXPECT_GT(plain_tally.compared, kExpressions);
  EXPECT_GT(latex_tally.compared, kExpressions / 2);
  // A reading without a numeric value (a symbol for a constant, say) would
  // hide a mismatch; only a few float powers that numeric evaluation leaves
  // standing may give none.
  EXPECT_LT(plain_tally.unevaluated, plain_tally.compared / 50);
  EXPECT_LT(latex_tally.unevaluated, latex_tally.compared / 50);
}

}  // namespace
