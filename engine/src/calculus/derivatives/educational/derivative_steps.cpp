/*
 * Builds the worked explanation of an order-th derivative: derivative_with_steps loops over the
 * orders, hands the current expression to DerivativeExplainer::explain, appends the steps it
 * returns and feeds its result to the next round. explain picks one rule from the outermost node
 * and takes the derivatives of the parts whole, without explaining them in turn. Two budgets run
 * through all orders by reference, one for differentiation work and one for text. Inside, an
 * exhausted budget travels as an exception, which derivative_with_steps catches and returns as a
 * MathError.
 */
#include "calculus/derivatives/educational/derivative_steps.hpp"

#include <string>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/derivatives/educational/basic_rules.hpp"
#include "calculus/derivatives/educational/composition_rules.hpp"
#include "calculus/derivatives/educational/step_builder.hpp"
#include "calculus/derivatives/higher_order.hpp"
#include "core/tree_size.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

// The steps of one rule and the derivative it gives.
struct RuleSteps {
  std::vector<Step> steps;
  Expression result;
};

// Keeps only the steps and the final expression; total_steps and rules_used of the rule's
// explanation are dropped, because derivative_with_steps sets its own once the last order is done.
RuleSteps from_explanation(StepByStepExplanation explanation) {
  return {std::move(explanation.steps), std::move(explanation.final_expression)};
}

// Thrown out of an explanation whose differentiation budget runs out.
struct WorkExceeded {};
// Thrown out of an explanation whose texts would pass their bound.
struct TextExceeded {};

// An estimate of the bytes one node writes into the display text or the
// LaTeX of an expression, its children apart: the digits of a number, the
// name of a symbol or call, and the operators, separators and brackets
// around each operand. The texts as written are counted too, so an
// estimate a little short of them is caught after one rule.
std::uint64_t written_bytes(const Expression& e) {
  // An Add of three operands is estimated at 2 + 6·3 = 20 bytes, a one-argument call named sin at
  // 2 + 3 + 6 = 11.
  constexpr std::uint64_t kMarkup = 2, kPerOperand = 6;
  // mpz_sizeinbase in base 10 gives the exact digit count or one more and ignores the sign, so no
  // number has to be converted to a string to be measured.
  const auto digits = [](const mpz_class& n) { return std::uint64_t{mpz_sizeinbase(n.get_mpz_t(), 10)}; };
  switch (e.kind()) {
    case ExprKind::Number:
      if (e.number().is_big_integer()) return kMarkup + digits(e.number().big_integer_value());
      if (e.number().is_rational()) {
        const mpq_class& q = e.number().rational_value();
        return kMarkup + digits(q.get_num()) + digits(q.get_den());
      }
      return 2 * kMarkup;
    case ExprKind::Symbol: return kMarkup + e.symbol_name().size();
    case ExprKind::Function: return kMarkup + e.function_name().size() + kPerOperand * e.function_args().size();
    case ExprKind::Add:
    case ExprKind::Mul: return kMarkup + kPerOperand * e.operands().size();
    default: return 4 * kMarkup;
  }
}

// The text the steps may still take. Each text of an expression is charged
// its estimate before it is written, since a derivative that shares its
// subtrees can stand for a text far larger than memory.
class StepTextBudget {
 public:
  // Charges `texts` texts of e.
  void charge(const Expression& e, std::uint64_t texts = 1) {
    // The share of one text is left_ / texts, and the total is asked for up to one past it, enough
    // to tell that the share is exceeded. With 100 bytes left and 7 texts the share is 14: a total
    // of 14 takes 98 and leaves 2, a total of 15 throws. Comparing with the quotient keeps bytes *
    // texts from overflowing; texts must not be zero.
    const std::uint64_t bytes = unshared_total(e, left_ / texts + 1, written_bytes);
    if (bytes > left_ / texts) throw TextExceeded{};
    left_ -= bytes * texts;
  }

 private:
  // Starts at 64 MiB (67108864 bytes) and only shrinks. One object serves all orders of a call, so
  // text spent on early orders is missing for later ones.
  std::uint64_t left_ = kMaxDerivativeStepsText;
};

// Explains one order per call of explain. The methods are const yet spend from both budgets, which
// are held by reference, so one object can serve all orders and what it spends stays visible to
// derivative_with_steps.
class DerivativeExplainer {
 public:
  DerivativeExplainer(const Symbol& x, DifferentiationBudget& budget, StepTextBudget& text_budget)
      : x_(x), var_(x.name()), budget_(budget), text_budget_(text_budget) {}

  // Chooses the rule by the kind of the root node and, for products, powers and calls, by the
  // shape below it. WorkExceeded and TextExceeded pass through uncaught, and the steps gathered in
  // that call are lost with them.
  RuleSteps explain(const Expression& e) const {
    switch (e.kind()) {
      case ExprKind::Number:
      case ExprKind::Constant: return constant(e);
      case ExprKind::Symbol: return e.symbol() == x_ ? variable(e) : other_variable(e);
      case ExprKind::Add: return sum(e);
      case ExprKind::Mul: {
        auto factors = e.operands();
        // A quotient is a product of exactly two factors whose second is a power with exponent -1:
        // x·(x + 1)^-1 is explained as x over x + 1. With the reciprocal in first place, or an
        // exponent such as -2, the product rule is used.
        if (factors.size() == 2 && factors[1].is_pow() && factors[1].exponent().is_integer(-1))
          return quotient(factors[0], factors[1].base());
        if (factors.size() == 2) return product(factors[0], factors[1]);
        // Products that do not have exactly two factors are differentiated whole, in a single
        // step.
        return one_step("Apply General Product Rule", "General Product Rule", simplify_multiplication(factors));
      }
      case ExprKind::Pow:
        // The power rule needs x itself as the base and an exponent free of x, as in x^3. Shapes
        // such as (x + 1)^3, 2^x and x^x go to the single step below.
        if (e.base().is_symbol(x_) && e.exponent().count_variable_occurrences(x_) == 0) {
          // Seven texts of the power, its exponent and n·x^(n-1).
          text_budget_.charge(e, 7);
          return from_explanation(explain_power_rule(e.base(), e.exponent()));
        }
        return one_step("Apply General Power Rule", "General Power Rule", simplify_power(e.base(), e.exponent()));
      case ExprKind::Function: {
        auto args = e.function_args();
        Expression call = Expression::function(e.function_name(), std::vector<Expression>(args.begin(), args.end()));
        // One argument means the chain rule even when that argument is x itself: for sin(x) the
        // inner derivative is simply 1.
        if (args.size() == 1) return chain(e.function_name(), args[0], call);
        return one_step("Apply Function Derivative", "Function Derivative", call);
      }
      default: return one_step("Compute Derivative", "General Differentiation", e);
    }
  }

 private:
  // derivative_within gives no value when the work budget runs out. The exception then ends the
  // whole explanation, so the rules can use the result without a check.
  Expression derivative(const Expression& e) const {
    auto d = derivative_within(e, x_, budget_);
    if (!d) throw WorkExceeded{};
    return *std::move(d);
  }

  // The display text and the LaTeX of e, charged before they are written.
  std::string text(const Expression& e) const {
    text_budget_.charge(e);
    return text_of(e);
  }
  // The charge is made before it is known whether the formatter accepts e, so a fallback costs as
  // much as the LaTeX it replaces.
  std::string latex(const Expression& e, std::string_view fallback) const {
    text_budget_.charge(e);
    return latex_or(e, fallback);
  }

  // Charges e and d once each; a caller that also wants the LaTeX of d pays for d a second time.
  std::string d_of(const Expression& e, const Expression& d) const {
    return "d/d" + var_ + "(" + text(e) + ") = " + text(d);
  }

  // The quotient rule writes u and v three times, du and dv twice, and the
  // numerator du·v - u·dv and the result (the numerator over v²) twice
  // each: charged by their parts before the rule writes a text.
  RuleSteps quotient(const Expression& u, const Expression& v) const {
    // Both derivatives are taken within the work budget first, and their sizes are needed for the
    // charges. u is written 3 times alone, 2 times in the numerators and 2 in the results, 7 in
    // all; v has the same 7 and 2 more for v², 9; du and dv have 2 + 2 + 2 = 6 each.
    const Expression du = derivative(u), dv = derivative(v);
    text_budget_.charge(u, 7);
    text_budget_.charge(v, 9);
    text_budget_.charge(du, 6);
    text_budget_.charge(dv, 6);
    return from_explanation(explain_quotient_rule(u, v, x_));
  }

  // The rules that are a single step: the derivative of the whole.
  RuleSteps one_step(const char* title, const char* rule, const Expression& e) const {
    // The derivative comes first because the description, the LaTeX, the step's expression and the
    // rule's result are all made from it.
    Expression d = derivative(e);
    return {{explained_step(title, d_of(e, d), d, rule, latex(d, "result"))}, d};
  }

  RuleSteps constant(const Expression& c) const {
    std::vector<Step> steps;
    steps.push_back(explained_step("Identify Constant", text(c) + " is a constant (does not depend on " + var_ + ")",
                                   c, "Identification", latex(c, "c")));
    // This step is left out when no message can be built, so the list holds two or three steps and
    // nothing may rely on a step's position.
    append_message_step(steps, MessageType::ConstantRule, {{"constant", text(c)}});
    steps.push_back(explained_step("Result", "0", Expression::integer(0), "Constant Rule", "0"));
    return {std::move(steps), Expression::integer(0)};
  }

  RuleSteps variable(const Expression& s) const {
    std::vector<Step> steps;
    steps.push_back(explained_step("Differentiate Variable", "Differentiating " + var_ + " with respect to itself", s,
                                   "Identification", var_));
    append_message_step(steps, MessageType::VariableRule, {{"variable", var_}});
    steps.push_back(explained_step("Result", "1", Expression::integer(1), "Variable Rule", "1"));
    return {std::move(steps), Expression::integer(1)};
  }

  // Another symbol counts as independent of x, so y gives 0 without a call of derivative and
  // without spending work.
  RuleSteps other_variable(const Expression& s) const {
    std::string name(s.symbol_name());
    std::vector<Step> steps;
    steps.push_back(explained_step("Different Variable", name + " does not depend on " + var_ + " (treating as constant)",
                                   s, "Identification", name));
    steps.push_back(explained_step("Result", "0", Expression::integer(0), "Constant Rule", "0"));
    return {std::move(steps), Expression::integer(0)};
  }

  RuleSteps sum(const Expression& e) const {
    auto terms = e.operands();
    // s is only for show. The term count and the loop below follow the operands of e, so they
    // agree with each other even if rebuilding the sum merges terms.
    const Expression s = simplify_addition(terms);
    std::vector<Step> steps;
    steps.push_back(explained_step("Identify Sum", "Function is a sum of " + std::to_string(terms.size()) + " terms", s,
                                   "Identification", latex(s, "sum")));
    steps.push_back(explained_step("Apply Sum Rule",
                                   "d/dx[f + g + h + ...] = f' + g' + h' + ...\nDifferentiate each term separately", s,
                                   "Sum Rule", latex(s, "sum")));
    std::vector<Expression> derivatives;
    for (std::size_t i = 0; i < terms.size(); ++i) {
      Expression d = derivative(terms[i]);
      const std::string n = std::to_string(i + 1);
      steps.push_back(explained_step("Differentiate Term " + n, d_of(terms[i], d), d, "Term " + n + " Derivative",
                                     latex(d, "term")));
      // Moved only now, after the step above has taken its texts and its own copy.
      derivatives.push_back(std::move(d));
    }
    // The derivatives of different terms meet only here, so this is where they can be merged: x^2
    // + 3·x gives 2·x and 3 term by term, and 2·x + 3 as the result of the rule.
    Expression result = simplify_addition(derivatives).simplify();
    steps.push_back(explained_step("Combine Results", "Add all derivatives: " + text(result), result, "Combination",
                                   latex(result, "result")));
    return {std::move(steps), result};
  }

  RuleSteps product(const Expression& f, const Expression& g) const {
    const Expression p = simplify_multiplication(std::vector{f, g});
    // Both derivatives and the combined result are computed before the first step is written, so
    // running out of work stops the rule before it charges any text. For f = x and g = sin(x) the
    // result starts as 1·sin(x) + x·cos(x) and is then simplified.
    const Expression df = derivative(f);
    const Expression dg = derivative(g);
    Expression result = simplify_addition(std::vector{simplify_multiplication(std::vector{df, g}),
                                                      simplify_multiplication(std::vector{f, dg})})
                            .simplify();
    std::vector<Step> steps;
    steps.push_back(explained_step("Identify Product",
                                   "Two functions multiplied:\nf(x) = " + text(f) + "\ng(x) = " + text(g), p,
                                   "Identification", latex(p, "f*g")));
    append_message_step(steps, MessageType::ProductRule,
                        {{"first_function", text(f)}, {"second_function", text(g)}});
    steps.push_back(explained_step("State Product Rule", "d/dx[f*g] = f'*g + f*g'", p, "Product Rule",
                                   "f' \\cdot g + f \\cdot g'"));
    steps.push_back(explained_step("Differentiate First Function", "f'(x) = " + text(df), df, "First Derivative",
                                   latex(df, "f'")));
    steps.push_back(explained_step("Differentiate Second Function", "g'(x) = " + text(dg), dg, "Second Derivative",
                                   latex(dg, "g'")));
    steps.push_back(explained_step("Apply Product Rule Formula", "f'*g + f*g' = " + text(result), result,
                                   "Product Rule Application", latex(result, "result")));
    return {std::move(steps), result};
  }

  RuleSteps chain(const std::string& name, const Expression& u, const Expression& call) const {
    // outer is the derivative of the named function evaluated at u, inner is the derivative of u
    // in x, and their product is the result: sin(x^2) gives cos(x^2) times 2·x. Of the two, only
    // inner is taken through the work budget.
    const Expression outer = FunctionDerivatives::get(name, u, x_);
    const Expression inner = derivative(u);
    Expression result = simplify_multiplication(std::vector{outer, inner}).simplify();
    std::vector<Step> steps;
    steps.push_back(explained_step("Identify Composite Function",
                                   "Outer function: " + name + "(u)\nInner function: u = " + text(u), call,
                                   "Identification", latex(call, "f(g(x))")));
    append_message_step(steps, MessageType::ChainRule, {{"outer_function", name}, {"inner_function", text(u)}});
    steps.push_back(explained_step("State Chain Rule", "d/dx[f(g(x))] = f'(g(x)) * g'(x)", call, "Chain Rule",
                                   "f'(g(x)) \\cdot g'(x)"));
    steps.push_back(explained_step("Differentiate Outer Function",
                                   "d/du[" + name + "(u)] = " + name + "\nEvaluated at u = " + text(u) + ": " +
                                       text(outer),
                                   outer, "Outer Derivative", latex(outer, "f'(u)")));
    steps.push_back(explained_step("Differentiate Inner Function", "d/d" + var_ + "[" + text(u) + "] = " + text(inner),
                                   inner, "Inner Derivative", latex(inner, "g'(x)")));
    steps.push_back(explained_step("Multiply Results", "Result: " + text(result), result, "Chain Rule Application",
                                   latex(result, "result")));
    return {std::move(steps), result};
  }

  // The symbol and both budgets are references and must outlive the explainer, as the parameter
  // and the locals of derivative_with_steps do.
  const Symbol& x_;
  std::string var_;
  DifferentiationBudget& budget_;
  StepTextBudget& text_budget_;
};

// The error carries the unevaluated derivative of the expression and order first asked for,
// whichever order the work stopped at.
MathError too_large(const Expression& e, const Symbol& variable, std::uint32_t order, std::string reason) {
  return MathError::domain_error("derivative_with_steps", Expression::derivative(e, variable, order),
                                 std::move(reason));
}

MathError out_of_work(const Expression& e, const Symbol& variable, std::uint32_t order) {
  return too_large(e, variable, order,
                   "the derivatives need more than " + std::to_string(kMaxDifferentiationWork) + " units of work");
}

MathError out_of_text(const Expression& e, const Symbol& variable, std::uint32_t order) {
  return too_large(e, variable, order,
                   "the steps need more than " + std::to_string(kMaxDerivativeStepsText) + " bytes of text");
}

// The bytes a step holds as text: what a long explanation keeps in memory.
std::size_t step_text_bytes(const Step& s) {
  return s.title.size() + s.description.size() + s.rule_applied.size() + (s.latex ? s.latex->size() : 0);
}

}  // namespace

MathResult<StepByStepExplanation> derivative_with_steps(const Expression& e, const Symbol& variable,
                                                        std::uint32_t order) {
  StepByStepExplanation explanation;
  explanation.initial_expression = e;
  StepTextBudget text_budget;
  try {
    // Covers the opening step, which calls text_of and latex_or directly. For order 1 the title,
    // the description and the LaTeX each write e, so 3 texts; order 0 writes only the LaTeX, so 1.
    // For higher orders the title does not write e, and the charge is one text more than needed.
    text_budget.charge(e, order == 0 ? 1 : 3);
  } catch (const TextExceeded&) {
    return out_of_text(e, variable, order);
  }
  if (order == 0) {
    explanation.steps.push_back(explained_step("Zero Order Derivative",
                                               "The 0th derivative of a function is the function itself", e, "Identity",
                                               latex_or(e, "f(x)")));
    explanation.total_steps = 1;
    explanation.rules_used = {"Identity"};
    explanation.final_expression = e;
    return explanation;
  }
  const std::string var(variable.name());
  explanation.steps.push_back(explained_step(
      order == 1 ? "Find Derivative of " + text_of(e) : "Find " + std::to_string(order) + "-Order Derivative",
      "Differentiate " + text_of(e) + " with respect to " + var, e, "Initial", latex_or(e, "f(x)")));
  DifferentiationBudget budget(kMaxDifferentiationWork);
  const DerivativeExplainer explainer(variable, budget, text_budget);
  Expression current = e;
  // Bytes really written by the rules and the intermediate steps, kept beside the estimates of
  // text_budget and held against the same bound at the end of each round.
  std::size_t text = 0;
  for (std::uint32_t k = 1; k <= order; ++k) {
    RuleSteps rule;
    try {
      rule = explainer.explain(current);
    } catch (const WorkExceeded&) {
      return out_of_work(e, variable, order);
    } catch (const TextExceeded&) {
      return out_of_text(e, variable, order);
    }
    for (Step& s : rule.steps) {
      // The size has to be read before the move on the next line takes the strings out of s.
      text += step_text_bytes(s);
      explanation.steps.push_back(std::move(s));
    }
    current = std::move(rule.result);
    // Each order is measured, the last one included: more than 20000 distinct nodes end the call,
    // and the words of the big numbers come out of the same budget that differentiation spends.
    const DistinctSize size = distinct_size(current, kMaxDerivativeNodes);
    if (size.nodes > kMaxDerivativeNodes)
      return too_large(e, variable, order,
                       "an intermediate derivative exceeds " + std::to_string(kMaxDerivativeNodes) + " nodes");
    if (!budget.spend(size.words)) return out_of_work(e, variable, order);
    // Between orders a step records the intermediate result as display text and as LaTeX, hence 2
    // texts. The last order gets no such step; its result goes to final_expression.
    if (k < order) {
      try {
        text_budget.charge(current, 2);
      } catch (const TextExceeded&) {
        return out_of_text(e, variable, order);
      }
      explanation.steps.push_back(explained_step(std::to_string(k) + "-Order Derivative Complete",
                                                 "Result: " + text_of(current), current, "Intermediate",
                                                 latex_or(current, "f(x)")));
      text += step_text_bytes(explanation.steps.back());
    }
    if (text > kMaxDerivativeStepsText) return out_of_text(e, variable, order);
  }
  // Read from the list, since the number of steps differs from rule to rule.
  explanation.total_steps = explanation.steps.size();
  explanation.rules_used = {"Differentiation"};
  explanation.final_expression = current;
  return explanation;
}

}  // namespace quorvane::calculus
