/*
 * Multiplies out the top level of an expression and records the stages as steps. The square of a
 * sum is treated as a product of the base with itself and takes the same path as a product of two
 * factors. Three outcomes travel up to the explanation: an error when too many products would be
 * formed, an empty value when nothing applies, and otherwise the result with its steps.
 */
#include "educational/explain_expansion.hpp"

#include "core/display.hpp"
#include "educational/explanation_frame.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline educational {
namespace {

using Expansion = std::optional<std::pair<Expression, std::vector<Step>>>;

MathError too_many_products(std::size_t left, std::size_t right) {
  return math_errors::NumericOverflow{"explained expansion of " + std::to_string(left) + " by " +
                                      std::to_string(right) + " terms exceeds " +
                                      std::to_string(kMaxDistributedProducts) + " products"};
}

// The span points into e, or at e itself as a sum of one term, so e must outlive it.
std::span<const Expression> terms_of(const Expression& e) { return e.is_add() ? e.operands() : std::span(&e, 1); }

// The raw sum of the raw products [a, b], a over `left`, b over `right`.
MathResult<Expression> products_of(const Expression& left, const Expression& right) {
  const auto a = terms_of(left);
  const auto b = terms_of(right);
  // Dividing the limit avoids the overflow that multiplying the sizes could cause, and the zero
  // test guards the division. If the limit were 100, 30 terms on the left would allow 3 on the
  // right and refuse 4.
  if (a.size() != 0 && b.size() > kMaxDistributedProducts / a.size()) return too_many_products(a.size(), b.size());
  // The left term varies slowest: (a + b)(c + d) gives ac, ad, bc, bd, with like terms left
  // uncombined.
  std::vector<Expression> products;
  products.reserve(a.size() * b.size());
  for (const Expression& s : a) {
    for (const Expression& t : b) products.push_back(Expression::raw_mul({s, t}));
  }
  return Expression::raw_add(std::move(products));
}

MathResult<Expansion> expand_product(const Expression& product, const Expression& f0, const Expression& f1) {
  // Without a sum there is nothing to distribute, which is an empty value and not an error.
  if (!f0.is_add() && !f1.is_add()) return Expansion{};
  auto result = products_of(f0, f1);
  if (!result.ok()) return std::move(result).error();
  Expression expanded = std::move(result).value();
  std::vector<Step> steps;
  if (f0.is_add() && f1.is_add()) {
    steps.push_back(shown_step("Identify Pattern",
                               "Two binomials - use FOIL method\n(" + display_text(f0) + ") * (" + display_text(f1) + ")",
                               "FOIL Method", product));
    steps.push_back(shown_step("Apply FOIL", "Multiply each term: " + display_text(expanded), "Distribution", expanded));
  } else {
    const Expression& factor = f0.is_add() ? f1 : f0;
    const Expression& sum = f0.is_add() ? f0 : f1;
    steps.push_back(shown_step("Distribute Factor", "Distribute " + display_text(factor) + " over " + display_text(sum),
                               "Distributive Property", product));
    steps.push_back(shown_step("Result of Distribution", "Expanded form: " + display_text(expanded),
                               "Distribution Complete", expanded));
  }
  // The result is moved out only here, after the last step has read it.
  return Expansion{std::pair{std::move(expanded), std::move(steps)}};
}

}  // namespace

MathResult<Expansion> expand_expression(const Expression& e) {
  if (e.is_pow() && e.exponent().is_integer(2) && e.base().is_add()) {
    const Expression& base = e.base();
    // The raw product is there for the steps to show; the multiplying works on base twice, so (a +
    // b)^2 gives aa, ab, ba, bb.
    auto inner = expand_product(Expression::raw_mul({base, base}), base, base);
    // Errors and empty values leave unchanged, so the optional can be dereferenced below.
    if (!inner.ok() || !inner.value()) return inner;
    auto [result, inner_steps] = std::move(*std::move(inner).value());
    std::vector<Step> steps;
    steps.reserve(inner_steps.size() + 1);
    steps.push_back(shown_step("Binomial Square",
                               "Expand (" + display_text(base) + ")^2 using (a + b)^2 = a^2 + 2ab + b^2",
                               "Binomial Theorem", e));
    for (Step& step : inner_steps) steps.push_back(std::move(step));
    return Expansion{std::pair{std::move(result), std::move(steps)}};
  }
  // A product of three or more factors falls through to the empty value, even with a sum among
  // them.
  if (e.is_mul() && e.operands().size() == 2) return expand_product(e, e.operands()[0], e.operands()[1]);
  return Expansion{};
}

MathResult<StepByStepExplanation> explain_expansion(const Expression& e) {
  auto expansion = expand_expression(e);
  if (!expansion.ok()) return std::move(expansion).error();
  std::vector<Step> steps{given_expression_step("Expand: ", e)};
  if (!expansion.value()) {
    steps.push_back(
        shown_step("Already Expanded", "Expression is already in expanded form", "None", e));
    // With nothing to expand, the input is also passed as its own result.
    return framed_explanation(e, e, std::move(steps), {});
  }
  auto [result, expansion_steps] = std::move(*std::move(expansion).value());
  for (Step& step : expansion_steps) steps.push_back(std::move(step));
  // This text must be made before result is moved into the explanation.
  steps.push_back(shown_step("Final Expanded Form", "Fully expanded: " + display_text(result), "Final", result));
  return framed_explanation(e, std::move(result), std::move(steps), {"Expansion"});
}

}  // namespace quorvane::educational
