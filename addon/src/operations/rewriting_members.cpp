/*
 * Rewrites expressions with the engine's simplifiers and returns the results as values, pairs or
 * tuples. Most functions sort the operands of a sum or product into groups, combine each group and
 * put the parts together again; an expression of another form is returned whole or placed in one
 * part. The zero tests go from a direct test to simplification and pattern detection.
 */
#include "operations/rewriting_members.hpp"

#include <vector>

#include "core/zero_one.hpp"
#include "simplify/collect/constancy.hpp"
#include "simplify/expand/binomial.hpp"
#include "simplify/products.hpp"
#include "simplify/rational/rational_form.hpp"
#include "simplify/rational/simplify_rational.hpp"
#include "simplify/sums.hpp"
#include "simplify/zero_detection/zero_detection.hpp"

namespace quorvane_node::rewriting_members {

bool is_algebraic_zero(const Expression& self) {
  // The tests run left to right and stop at the first success, so simplification happens only if
  // the direct test fails. Pattern detection looks at the original expression, not at the
  // simplified one.
  return quorvane::is_zero(self) || quorvane::is_zero(self.simplify()) || quorvane::detect_zero_patterns(self);
}

std::optional<Expression> simplify_to_zero(const Expression& self) {
  // Empty means that zero was not shown, which is no proof that the expression differs from zero.
  if (!is_algebraic_zero(self)) return std::nullopt;
  return Expression::integer(0);
}

bool detect_advanced_zero_patterns(const Expression& self) {
  // The size test must come before the two operands are indexed.
  if (!self.is_add() || self.operands().size() != 2) return false;
  return quorvane::are_additive_inverses(self.operands()[0], self.operands()[1]);
}

Expression expand_binomial(const Expression&, const Expression& a, const Expression& b,
                           Count<kMaxBinomialCount> n) {
  // The Count limit is the largest 32-bit value, so a count within it survives the narrowing
  // unchanged.
  return quorvane::expand_binomial(a, b, static_cast<std::uint32_t>(n.value));
}

namespace {
Expression sum_or_zero(const std::vector<Expression>& terms) {
  // An empty group stands for the empty sum, 0.
  return terms.empty() ? Expression::integer(0) : quorvane::simplify_addition(terms);
}
}  // namespace

std::pair<Expression, Expression> separate_constants(const Expression& self) {
  if (!self.is_add()) {
    // An expression that is no sum goes whole to one side: 7 gives [7, 0] and x gives [0, x].
    if (quorvane::is_constant(self)) return {self, Expression::integer(0)};
    return {Expression::integer(0), self};
  }
  std::vector<Expression> constants;
  std::vector<Expression> variables;
  // Each term lands in exactly one group and keeps its order there; x + 3 + y splits into 3 and x
  // + y.
  for (const Expression& term : self.operands()) (quorvane::is_constant(term) ? constants : variables).push_back(term);
  return {sum_or_zero(constants), sum_or_zero(variables)};
}

Expression factor_difference_of_squares(const Expression&, const Expression& a, const Expression& b) {
  const std::vector<Expression> sum_terms{a, b};
  const Expression sum = quorvane::simplify_addition(sum_terms);
  const std::vector<Expression> negation_factors{Expression::integer(-1), b};
  // The difference is formed as a + (-1) * b, so with a = x and b = 3 the factors are x + 3 and x
  // + (-3).
  const std::vector<Expression> difference_terms{a, quorvane::simplify_multiplication(negation_factors)};
  const std::vector<Expression> product{sum, quorvane::simplify_addition(difference_terms)};
  return quorvane::simplify_multiplication(product);
}

namespace {
bool is_rational_factor(const Expression& factor) {
  if (factor.is_rational()) return true;
  // A quotient may also stand as a power, as 1/3 does in 3^(-1).
  return factor.is_pow() && factor.exponent().is_integer() && factor.exponent().integer_value() < 0;
}
}  // namespace

Expression simplify_complex_rational(const Expression& self) {
  if (!self.is_mul()) return self;
  std::vector<Expression> rational;
  std::vector<Expression> others;
  for (const Expression& factor : self.operands()) (is_rational_factor(factor) ? rational : others).push_back(factor);
  // Folding needs at least two such factors; with fewer the product is returned untouched.
  if (rational.size() < 2) return self;
  Expression folded = rational.front();
  // Folds from left to right: in 2/3 * 3/4 * x the first two factors become 1/2, which is then
  // multiplied with x.
  for (std::size_t i = 1; i < rational.size(); ++i) folded = quorvane::multiply_rationals(folded, rational[i]);
  if (others.empty()) return folded;
  others.push_back(std::move(folded));
  return quorvane::simplify_multiplication(others);
}

std::pair<Expression, Expression> to_rational_form(const Expression& self) {
  auto form = quorvane::to_rational_form(self);
  return {std::move(form.numerator), std::move(form.denominator)};
}

std::tuple<std::string, std::string, Expression> extract_rational_parts(const Expression& self) {
  auto parts = quorvane::extract_rational_parts(self);
  // Decimal text keeps every digit, where a JavaScript number is exact only up to 2^53. For 3/4 *
  // x the parts are "3", "4" and x.
  return {parts.coefficient.get_num().get_str(10), parts.coefficient.get_den().get_str(10), std::move(parts.rest)};
}

}  // namespace quorvane_node::rewriting_members
