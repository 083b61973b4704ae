/*
 * Rewrites an expression one visible step at a time and gathers the steps into an explanation.
 * explain_simplification offers the current expression to the phase functions in a fixed order;
 * the first that changes it has its step recorded, and the next round begins again at the first
 * phase. A phase returns the new expression with its step, or nothing when it does not apply or a
 * checked 64-bit operation overflows. Phases look at the top node and its direct operands, and
 * into the products of a sum to find coefficients, so a power inside a sum is left alone.
 */
#include "educational/explain_simplification.hpp"

#include <string>
#include <unordered_map>
#include <vector>

#include "core/display.hpp"
#include "educational/explanation_frame.hpp"

namespace quorvane::inline educational {
namespace {

using Rewrite = std::optional<std::pair<Expression, Step>>;

// a + b and a * b, or nothing when the result leaves 64 bits.
std::optional<std::int64_t> checked_add(std::int64_t a, std::int64_t b) {
  // The builtin reports overflow, where a plain signed addition would be undefined behaviour.
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
  return r;
}
std::optional<std::int64_t> checked_mul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
  return r;
}

// The product of the integer factors and the other factors in order.
struct SplitProduct {
  // Starts at 1, so a product without integer factors, such as x * y, splits into 1 and [x, y].
  std::int64_t coefficient = 1;
  std::vector<Expression> rest;
};
// 2 * x * 3 * y gives coefficient 6 and rest [x, y]. Partial products are checked from left to
// right, so an overflow on the way gives nothing even if a later factor is 0.
std::optional<SplitProduct> split_product(const Expression& product) {
  SplitProduct split;
  for (const Expression& factor : product.operands()) {
    if (factor.is_integer()) {
      const auto c = checked_mul(split.coefficient, factor.integer_value());
      if (!c) return std::nullopt;
      split.coefficient = *c;
    } else {
      split.rest.push_back(factor);
    }
  }
  return split;
}

// One term, several terms as a raw sum, none as `empty`.
Expression joined_sum(std::vector<Expression> terms, std::int64_t empty) {
  if (terms.empty()) return Expression::integer(empty);
  if (terms.size() == 1) return std::move(terms[0]);
  return Expression::raw_add(std::move(terms));
}
// No factors give 1, the empty product, and a lone factor comes back bare instead of inside a
// one-operand product.
Expression joined_product(std::vector<Expression> factors) {
  if (factors.empty()) return Expression::integer(1);
  if (factors.size() == 1) return std::move(factors[0]);
  return Expression::raw_mul(std::move(factors));
}

// A coefficient of 1 is left unwritten; others, 0 and -1 included, go in front as a factor.
Expression scaled(std::int64_t coefficient, const Expression& e) {
  if (coefficient == 1) return e;
  return Expression::raw_mul({Expression::integer(coefficient), e});
}

// A phase's step: its first line, then "Result: " and the result, shown
// by its display text unless `result_text` is given.
Rewrite recorded(Expression result, std::string title, std::string first_line, std::string rule,
                 std::optional<std::string> result_text = std::nullopt) {
  // The result is displayed here and copied into the step below, so it may be moved out only in
  // the return statement.
  std::string description = std::move(first_line) + "\nResult: " + (result_text ? *result_text : display_text(result));
  Step step = shown_step(std::move(title), std::move(description), std::move(rule), result);
  return std::pair{std::move(result), std::move(step)};
}

// Phase 1: like terms of a sum, grouped by their variable part in the
// order the groups are first met.
Rewrite combine_like_terms(const Expression& e) {
  if (!e.is_add()) return std::nullopt;
  struct Entry {
    std::int64_t coefficient;
    Expression expression;
  };
  // The vector keeps the order of first appearance, which the hash map does not; the map leads
  // from a key to an index in this vector.
  std::vector<std::vector<Entry>> groups;
  std::unordered_map<std::string, std::size_t> group_of_key;
  std::int64_t constant = 0;
  std::vector<Expression> others;
  bool repeated = false;
  auto enter = [&](std::string key, std::int64_t coefficient, Expression expression) {
    // groups.size() is read before a group is added, so a fresh key gets the index of the group
    // created on the next line.
    const auto [it, fresh] = group_of_key.try_emplace(std::move(key), groups.size());
    if (fresh) groups.emplace_back();
    groups[it->second].push_back({coefficient, std::move(expression)});
    repeated = repeated || !fresh;
  };
  for (const Expression& term : e.operands()) {
    if (term.is_integer()) {
      const auto sum = checked_add(constant, term.integer_value());
      if (!sum) return std::nullopt;
      constant = *sum;
    } else if (term.is_number()) {
      // Numbers that are not integers are not added up; they join the other terms at the end of
      // the result.
      others.push_back(term);
    } else if (term.is_symbol()) {
      enter(std::string(term.symbol_name()), 1, term);
    } else if (term.is_mul()) {
      auto split = split_product(term);
      if (!split) return std::nullopt;
      // A product of integers alone, such as 2 * 3, counts as the constant 6.
      if (split->rest.empty()) {
        const auto sum = checked_add(constant, split->coefficient);
        if (!sum) return std::nullopt;
        constant = *sum;
        continue;
      }
      // The key is the debug text of the remaining factors in their order, so 2 * x * y and 5 * x
      // * y share a group.
      std::string key = "[";
      for (std::size_t i = 0; i < split->rest.size(); ++i) {
        if (i > 0) key += ", ";
        split->rest[i].fmt_debug(key);
      }
      key += "]";
      enter(std::move(key), split->coefficient, Expression::raw_mul(std::move(split->rest)));
    } else {
      others.push_back(term);
    }
  }
  // Integer constants alone do not trigger this phase: x + 2 + 3 has no group met twice and is
  // left as it is.
  if (!repeated) return std::nullopt;

  std::vector<Expression> terms;
  for (const std::vector<Entry>& group : groups) {
    std::int64_t sum = 0;
    for (const Entry& entry : group) {
      const auto next = checked_add(sum, entry.coefficient);
      if (!next) return std::nullopt;
      sum = *next;
    }
    // A repeated group that cancels, such as 2 * x + -2 * x, disappears. A group met once stays
    // even with coefficient 0, since nothing was combined in it.
    if (sum != 0 || group.size() == 1) terms.push_back(scaled(sum, group[0].expression));
  }
  // The result lists groups, then the constant, then other terms: 2 * x + 4 + 3 * x + 1 gives x
  // with coefficient 5, followed by the constant 5.
  if (constant != 0) terms.push_back(Expression::integer(constant));
  for (Expression& other : others) terms.push_back(std::move(other));
  return recorded(joined_sum(std::move(terms), 0), "Combine Like Terms", "Identify and combine like terms",
                  "Combine Like Terms");
}

// Phase 2: + 0 and * 1 dropped, * 0 gives 0.
Rewrite apply_identity_rules(const Expression& e) {
  if (e.is_add()) {
    std::vector<Expression> kept;
    for (const Expression& term : e.operands()) {
      if (!term.is_integer(0)) kept.push_back(term);
    }
    // Equal sizes mean that no zero was dropped, so there is no step to record.
    if (kept.size() == e.operands().size()) return std::nullopt;
    return recorded(joined_sum(std::move(kept), 0), "Apply Identity Rules", "Remove additive identity (+ 0)",
                    "Identity Rules");
  }
  if (!e.is_mul()) return std::nullopt;
  // Zeros are looked for before ones are dropped, so 1 * 0 * x becomes 0 in one step.
  for (const Expression& factor : e.operands()) {
    if (factor.is_integer(0)) {
      return recorded(Expression::integer(0), "Zero Property", "Any expression multiplied by 0 equals 0",
                      "Zero Property", "0");
    }
  }
  std::vector<Expression> kept;
  for (const Expression& factor : e.operands()) {
    if (!factor.is_integer(1)) kept.push_back(factor);
  }
  if (kept.size() == e.operands().size()) return std::nullopt;
  return recorded(joined_product(std::move(kept)), "Apply Identity Rules", "Remove multiplicative identity (* 1)",
                  "Identity Rules");
}

// Phase 4: the integer factors of a product multiplied into one.
Rewrite multiply_coefficients(const Expression& e) {
  if (!e.is_mul() || e.operands().size() < 2) return std::nullopt;
  bool has_integer = false;
  for (const Expression& factor : e.operands()) has_integer = has_integer || factor.is_integer();
  if (!has_integer) return std::nullopt;
  // A product already in the wanted form, such as 2 * x, is rebuilt equal to the input;
  // explain_simplification discards it by comparison.
  auto split = split_product(e);
  if (!split) return std::nullopt;
  // Stands as the result when all factors are integers: 2 * 3 gives 6.
  Expression result = Expression::integer(split->coefficient);
  if (!split->rest.empty()) {
    if (split->coefficient == 1) {
      result = joined_product(std::move(split->rest));
    } else {
      // The merged coefficient goes to the front, so x * 2 * 3 becomes 6 * x.
      split->rest.insert(split->rest.begin(), Expression::integer(split->coefficient));
      result = Expression::raw_mul(std::move(split->rest));
    }
  }
  return recorded(std::move(result), "Multiply Coefficients", "Multiply numeric coefficients together",
                  "Coefficient Multiplication");
}

// The power rules on one power: x^1, x^0 and 1^n.
Rewrite power_rule(const Expression& power) {
  const Expression& base = power.base();
  const Expression& exponent = power.exponent();
  // The exponent is tested before the base, so 1^1 and 1^0 are reported under the exponent's rule.
  if (exponent.is_integer(1)) {
    return recorded(base, "Power Rule: x^1 = x", "Any expression to the power of 1 equals itself", "Power Rules");
  }
  if (exponent.is_integer(0)) {
    return recorded(Expression::integer(1), "Power Rule: x^0 = 1", "Any expression to the power of 0 equals 1",
                    "Power Rules", "1");
  }
  if (base.is_integer(1)) {
    return recorded(Expression::integer(1), "Power Rule: 1^n = 1", "1 to any power equals 1", "Power Rules", "1");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<Expression, Step>> simplify_step_power_rules(const Expression& e) {
  if (e.is_pow()) return power_rule(e);
  if (!e.is_mul()) return std::nullopt;
  const auto factors = e.operands();
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (!factors[i].is_pow()) continue;
    auto inner = power_rule(factors[i]);
    if (!inner) continue;
    std::vector<Expression> replaced(factors.begin(), factors.end());
    // Only the rewritten factor is taken from power_rule; its step is dropped in favour of one
    // that shows the whole product.
    replaced[i] = std::move(inner->first);
    // The number of factors stays the same: x^0 * y becomes 1 * y here, and the identity phase
    // drops the 1 in the next round.
    return recorded(Expression::raw_mul(std::move(replaced)), "Simplify Power in Product",
                    "Apply power rule in multiplication", "Power Rules");
  }
  return std::nullopt;
}

StepByStepExplanation explain_simplification(const Expression& e) {
  using Phase = Rewrite (*)(const Expression&);
  static constexpr Phase kPhases[] = {&combine_like_terms, &apply_identity_rules, &simplify_step_power_rules,
                                      &multiply_coefficients};
  std::vector<Step> steps{given_expression_step("Simplify: ", e)};
  Expression current = e;
  std::size_t text = 0;
  // Both caps are tested between rounds, so the last step may carry the text past its limit.
  for (std::size_t round = 0; round < kMaxSimplificationRounds && text <= kMaxSimplificationText; ++round) {
    bool changed = false;
    for (Phase phase : kPhases) {
      auto rewrite = phase(current);
      // The equality test lets the loop end: without it 2 * x would be recorded as a rewrite of
      // itself in each round until a cap was reached.
      if (!rewrite || rewrite->first == current) continue;
      current = std::move(rewrite->first);
      text += rewrite->second.description.size();
      steps.push_back(std::move(rewrite->second));
      changed = true;
      // At most one step per round; the new expression may suit an earlier phase again.
      break;
    }
    if (!changed) break;
  }
  // Added however the loop ended, so there are at least two steps, as the count in
  // framed_explanation expects.
  steps.push_back(shown_step("Final Simplified Form", "Fully simplified: " + display_text(current), "Final", current));
  return framed_explanation(e, current, std::move(steps), {"Simplification"});
}

}  // namespace quorvane::educational
