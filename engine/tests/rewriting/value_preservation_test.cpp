// Every rewrite keeps the value: random expressions are rewritten and both
// forms are evaluated at random points.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "educational/explain_expansion.hpp"
#include "educational/explain_factorization.hpp"
#include "educational/explain_simplification.hpp"
#include "simplify/collect/by_variable.hpp"
#include "simplify/collect/collect.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/factor/factor.hpp"
#include "simplify/rational/rational_form.hpp"
#include "simplify/rational/simplify_rational.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Draws random raw trees and sample points from one engine, so every call shifts what later calls
// return. Keep the order of calls if a failure has to be reproduced with the same seed.
class RandomExpressions {
 public:
  explicit RandomExpressions(unsigned seed) : rng_(seed) {}

  // Recursion ends at depth 0 and, with a chance of one in four, earlier. Otherwise sums and
  // products are each drawn twice as often as powers.
  Expression next(int depth) {
    if (depth == 0 || pick(4) == 0) return leaf();
    switch (pick(5)) {
      case 0:
      case 1: return Expression::raw_add(members(depth));
      case 2:
      case 3: return Expression::raw_mul(members(depth));
      // Exponents run from -2 to 3. The cast comes before the subtraction because unsigned 0 - 2
      // would wrap. A zero base with a negative exponent can occur, and the tests skip such trees.
      default: return Expression::raw_pow(next(depth - 1), num(static_cast<std::int64_t>(pick(6)) - 2));
    }
  }

  Point point() {
    // Staying within 0.5 to 1.5 keeps symbols away from zero and their powers moderate.
    std::uniform_real_distribution<double> d(0.5, 1.5);
    return {{"x", d(rng_)}, {"y", d(rng_)}, {"z", d(rng_)}};
  }

 private:
  std::mt19937 rng_;

  // n must not be zero. The slight bias of the remainder does not matter for such small n.
  unsigned pick(unsigned n) { return static_cast<unsigned>(rng_() % n); }

  Expression leaf() {
    static const char* const names[] = {"x", "y", "z"};
    // One leaf in three is an integer from -4 to 4, zero included.
    if (pick(3) == 0) return num(static_cast<std::int64_t>(pick(9)) - 4);
    return sym(names[pick(3)]);
  }

  // Gives 2 to 4 children, each one level shallower; next calls it only when depth is not 0.
  std::vector<Expression> members(int depth) {
    std::vector<Expression> out;
    const unsigned n = 2 + pick(3);
    for (unsigned i = 0; i < n; ++i) out.push_back(next(depth - 1));
    return out;
  }
};

// The tolerance is relative for large values and absolute below 1: values near 1e6 may differ by
// about 0.01, values near zero by 1e-8.
bool close(double a, double b) { return std::fabs(a - b) <= 1e-8 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

using Rewrite = std::function<Expression(const Expression&)>;

// Joins the two halves again with raw nodes, so the check sees the split itself and not what a
// canonical constructor makes of it.
Expression rational_quotient(const Expression& e) {
  const RationalForm f = to_rational_form(e);
  return Expression::raw_mul({f.numerator, Expression::raw_pow(f.denominator, num(-1))});
}

TEST(ValuePreservation, RewritesKeepTheValueAtRandomPoints) {
  const std::vector<std::pair<const char*, Rewrite>> rewrites = {
      {"expand", [](const Expression& e) { return expand(e); }},
      {"factor", [](const Expression& e) { return factor(e); }},
      {"factor_out_gcd", [](const Expression& e) { return factor_out_gcd(e); }},
      {"collect_terms", [](const Expression& e) { return collect_terms(e); }},
      {"collect by x", [](const Expression& e) { return collect(e, Symbol("x")); }},
      {"to_rational_form", rational_quotient},
      {"simplify_rational", [](const Expression& e) { return simplify_rational(e); }},
      {"multiply_rationals", [](const Expression& e) { return multiply_rationals(e, e); }},
      {"add_rationals", [](const Expression& e) { return add_rationals(e, e); }},
  };
  RandomExpressions gen(20260611);
  int compared = 0;
  for (int i = 0; i < 300; ++i) {
    const Expression e = gen.next(4);
    const Point at = gen.point();
    const auto before = value_at(e, at);
    // Trees with no finite value at this point prove nothing, and beyond 1e6 rounding could hide
    // or imitate a real difference.
    if (!before || !std::isfinite(*before) || std::fabs(*before) > 1e6) continue;
    for (const auto& [name, rewrite] : rewrites) {
      const Expression rewritten = rewrite(e);
      // These two rewrites take e as both operands, so they should give its square or its double.
      // Names are compared as string_view because comparing the pointers would compare addresses.
      const bool doubled = std::string_view(name) == "multiply_rationals" || std::string_view(name) == "add_rationals";
      const double expected = std::string_view(name) == "multiply_rationals" ? *before * *before
                              : std::string_view(name) == "add_rationals"    ? 2 * *before
                                                                             : *before;
      const auto after = value_at(rewritten, at);
      // Stops the test here because the next line dereferences the value. It also catches a
      // rewrite that brings in a division by zero or a node the evaluator does not know.
      ASSERT_TRUE(after.has_value()) << name << ": " << rewritten.fmt_debug();
      EXPECT_TRUE(close(expected, *after)) << name << " of " << e.fmt_debug() << "\n gives " << rewritten.fmt_debug()
                                           << "\n " << expected << " vs " << *after;
      compared += doubled ? 0 : 1;
    }
  }
  // Keeps the test from passing because nearly everything was skipped: seven rewrites are counted
  // per tree, so at least 72 of the 300 trees must be compared.
  EXPECT_GT(compared, 500);
}

// The explained rewritings work on raw trees as they stand: their final
// expressions keep the value of random raw sums and products.
TEST(ValuePreservation, ExplanationsEndWithTheInputsValue) {
  const std::vector<std::pair<const char*, Rewrite>> explanations = {
      {"explain_simplification", [](const Expression& e) { return explain_simplification(e).final_expression; }},
      {"explain_expansion", [](const Expression& e) { return explain_expansion(e).value().final_expression; }},
      {"explain_factorization", [](const Expression& e) { return explain_factorization(e).final_expression; }},
  };
  RandomExpressions gen(20261216);
  int changed = 0;
  int compared = 0;
  for (int i = 0; i < 400; ++i) {
    const Expression e = gen.next(3);
    const Point at = gen.point();
    const auto before = value_at(e, at);
    if (!before || !std::isfinite(*before) || std::fabs(*before) > 1e6) continue;
    for (const auto& [name, explain] : explanations) {
      const Expression after_expression = explain(e);
      // Counts results that differ from the input, since an explanation that returned its input
      // untouched would keep the value trivially.
      changed += after_expression == e ? 0 : 1;
      const auto after = value_at(after_expression, at);
      ASSERT_TRUE(after.has_value()) << name << ": " << after_expression.fmt_debug();
      EXPECT_TRUE(close(*before, *after)) << name << " of " << e.fmt_debug() << "\n gives "
                                          << after_expression.fmt_debug();
      ++compared;
    }
  }
  // With three explanations per tree, this asks for at least 201 usable trees out of 400.
  EXPECT_GT(compared, 600);
  EXPECT_GT(changed, 50);
}

}  // namespace
