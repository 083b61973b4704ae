#include "calculus/integrals/strategy.hpp"

#include <unordered_map>
#include <utility>
#include <vector>

#include "calculus/integrals/by_parts.hpp"
#include "calculus/integrals/equivalent_forms.hpp"
#include "calculus/integrals/function_integrals.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/rational/rational.hpp"
#include "calculus/integrals/risch/risch.hpp"
#include "calculus/integrals/substitution.hpp"
#include "calculus/integrals/table.hpp"
#include "calculus/integrals/trigonometric.hpp"
#include "core/deep_stack.hpp"
#include "core/deep_walk.hpp"
#include "core/expression_data.hpp"
#include "core/tree_size.hpp"
#include "core/tree_walk.hpp"
#include "simplify/products.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline calculus {
namespace {

using integrals::depends_on;
using integrals::product;
using integrals::unevaluated;

// One integrand of one call: what it is, in which variable, at which
// depth.
struct Integrand {
  Expression e;
  Symbol x;
  std::uint64_t depth = 0;
  bool operator==(const Integrand&) const = default;
};
struct IntegrandHash {
  std::size_t operator()(const Integrand& i) const noexcept {
    return ExpressionHash{}(i.e) ^ (SymbolHash{}(i.x) * 31) ^ (i.depth * 0x9e3779b97f4a7c15ULL);
  }
};

// The work left to the top-level integration running on this thread, and
// the answers it found: an integrand met again at the same depth (the terms
// of a product multiplied out once for each reading of it) takes the answer
// found before. At most one answer is kept per attempt, and all go with the
// call.
struct WorkBudget {
  bool active = false;
  std::uint64_t attempts_left = 0;
  std::unordered_map<Integrand, Expression, IntegrandHash> answers;
};
thread_local WorkBudget budget;

// Installs the budget for a top-level call and removes it on return.
class BudgetScope {
 public:
  BudgetScope() { budget = WorkBudget{true, kMaxIntegrationAttempts, {}}; }
  ~BudgetScope() { budget = WorkBudget{}; }
  BudgetScope(const BudgetScope&) = delete;
  BudgetScope& operator=(const BudgetScope&) = delete;
};

bool spend_attempt() {
  if (budget.attempts_left == 0) return false;
  --budget.attempts_left;
  return true;
}

bool within_size(const Expression& e) {
  // The strategies walk the integrand recursively.
  return fits_on_this_stack(e.depth() + 64) && e.depth() <= kMaxIntegrandDepth && unshared_node_count(e, kMaxIntegrandNodes + 1) <= kMaxIntegrandNodes;
}

bool is_int64_power_of_polynomial(const Expression& e) {
  return e.is_pow() && e.exponent().is_integer() && strategy::is_polynomial(e.base());
}

bool passes_rational_test(const Expression& e) {
  if (strategy::is_polynomial(e)) return true;
  if (e.is_pow()) return is_int64_power_of_polynomial(e);
  if (!e.is_mul()) return false;
  for (const Expression& f : e.operands()) {
    if (f.is_pow() ? !is_int64_power_of_polynomial(f) : !strategy::is_polynomial(f)) return false;
  }
  return true;
}

// Numbers, constants, symbols other than x, and calls, sums, products and
// powers of them.
bool is_constant_integrand(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Symbol:
    case ExprKind::Constant:
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Pow:
    case ExprKind::Function: return !depends_on(e, x) && table::is_constant_wrt(e, x);
    default: return false;
  }
}

Expression half() { return Expression::rational(1, 2); }

Expression logarithm_of_variable(const Symbol& x) { return integrals::ln_abs(Expression::symbol(x)); }

std::optional<Expression> integrate_power_of_variable(const Expression& e, const Symbol& x) {
  const Expression& n = e.exponent();
  const Expression var = Expression::symbol(x);
  if (n.is_integer()) {
    if (n.integer_value() == -1) return logarithm_of_variable(x);
    const mpz_class n1 = mpz_class(std::to_string(n.integer_value())) + 1;
    return product({*integrals::exact_ratio(1, mpq_class(n1)), integrals::power(var, Expression::big_integer(n1))});
  }
  if (n.is_rational()) {
    const mpq_class& p = n.rational_value();
    const mpq_class r = p + 1;
    if (r == 0) return logarithm_of_variable(x);
    mpq_class inverse = 1 / r;
    inverse.canonicalize();
    return product({Expression::big_rational(inverse), integrals::power(var, Expression::big_rational(r))});
  }
  return std::nullopt;
}

std::optional<Expression> integrate_sum(const Expression& e, const Symbol& x, std::uint64_t depth) {
  std::vector<Expression> parts;
  parts.reserve(e.operands().size());
  for (const Expression& term : e.operands()) parts.push_back(integrate_with_strategy(term, x, depth + 1));
  return integrals::sum(std::move(parts)).simplify();
}

std::optional<Expression> integrate_product(const Expression& e, const Symbol& x, std::uint64_t depth) {
  std::vector<Expression> constants, variable;
  for (const Expression& f : e.operands()) (depends_on(f, x) ? variable : constants).push_back(f);
  if (variable.empty()) return product({simplify_multiplication(constants), Expression::symbol(x)});
  // Without a constant factor to pull out, nothing is left to try.
  if (variable.size() > 1 && constants.empty()) return unevaluated(simplify_multiplication(variable), x);
  Expression rest = variable.size() == 1 ? variable[0] : simplify_multiplication(variable);
  Expression constant = constants.empty() ? Expression::integer(1) : simplify_multiplication(constants);
  return product({std::move(constant), integrate_with_strategy(rest, x, depth + 1)}).simplify();
}

// The integrand multiplied out (integrals::multiplied_out), integrated term
// by term with each term's constant factors taken out. The terms' factors
// in x are integrated at the integrand's own depth: linearity takes no
// level of the depth limit, and the terms, free of sum factors, are never
// multiplied out again.
Expression integrate_terms(const Expression& e, const Symbol& x, std::uint64_t depth) {
  std::vector<Expression> parts;
  parts.reserve(e.operands().size());
  for (const Expression& term : e.operands()) {
    std::vector<Expression> constants, variable;
    for (const Expression& f : flat_factors(term)) (depends_on(f, x) ? variable : constants).push_back(f);
    Expression integral = variable.empty() ? Expression::symbol(x)
                                           : integrate_with_strategy(simplify_multiplication(variable), x, depth);
    constants.push_back(std::move(integral));
    parts.push_back(simplify_multiplication(constants));
  }
  return integrals::sum(std::move(parts)).simplify();
}

// The strategies in their order; the first complete answer wins.
class Dispatch {
 public:
  Dispatch(const Expression& e, const Symbol& x, std::uint64_t depth) : e_(e), x_(x), depth_(depth) {}

  Expression run() {
    if (!spend_attempt() || !within_size(e_)) return unevaluated(e_, x_);
    // A constant is any integrand free of the variable.
    if (is_constant_integrand(e_, x_)) return product({e_, Expression::symbol(x_)});
    StrategyContext context(depth_);
    if (settles(table::try_table_lookup(e_, x_))) return *answer_;
    if (passes_rational_test(e_) && settles(rational::integrate_rational(e_, x_))) return *answer_;
    if (e_.is_function()) {
      std::vector<Expression> args(e_.function_args().begin(), e_.function_args().end());
      Expression r = FunctionIntegrals::integrate(e_.function_name(), args, x_);
      if (!integrals::is_unevaluated(r) && settles(std::move(r))) return *answer_;
    }
    if (settles(IntegrationByParts::integrate_with_context(e_, x_, depth_ + 1))) return *answer_;
    if (settles(substitution::try_substitution(e_, x_, depth_ + 1))) return *answer_;
    if (settles(trigonometric::try_trigonometric_integration(e_, x_))) return *answer_;
    if (settles(context.with_strategy(IntegrationStrategy::Risch,
                                      [&](const StrategyContext&) { return risch::try_risch_integration(e_, x_); })))
      return *answer_;
    if (settles(try_basic_rules_with_context(e_, x_, depth_))) return *answer_;
    if (depth_ < kMaxRereadingDepth) {
      // The two regroupings take no level of the depth limit: neither
      // applies again to what it makes.
      if (auto combined = integrals::exponentials_combined(e_);
          combined && settles(integrate_with_strategy(*combined, x_, depth_)))
        return *answer_;
      if (auto terms = integrals::multiplied_out(e_, x_); terms && settles(integrate_terms(*terms, x_, depth_)))
        return *answer_;
      // An answer to a reading is written back in the integrand's own
      // functions: without tan, cot, sec and csc when it has none.
      const bool sine_cosine = !integrals::holds_tan_cot_sec_csc(e_);
      for (const Expression& form : integrals::equivalent_forms(e_)) {
        Expression r = integrate_with_strategy(form, x_, depth_ + 1);
        if (settles(sine_cosine ? integrals::through_sine_cosine(r) : std::move(r))) return *answer_;
      }
    }
    return partial_ ? *partial_ : unevaluated(e_, x_);
  }

 private:
  // True for a complete answer, kept in answer_; the first answer that
  // still holds an unevaluated integral is kept as the fallback.
  bool settles(std::optional<Expression> r) {
    if (!r) return false;
    if (integrals::is_complete(*r)) {
      answer_ = std::move(r);
      return true;
    }
    if (!partial_ && !integrals::is_unevaluated(*r)) partial_ = std::move(r);
    return false;
  }

  const Expression& e_;
  const Symbol& x_;
  std::uint64_t depth_;
  std::optional<Expression> answer_;
  std::optional<Expression> partial_;
};

Expression dispatch(const Expression& e, const Symbol& x, std::uint64_t depth) {
  Integrand key{e, x, depth};
  if (auto seen = budget.answers.find(key); seen != budget.answers.end()) return seen->second;
  Expression answer = Dispatch(e, x, depth).run();
  if (budget.answers.size() < kMaxIntegrationAttempts) budget.answers.emplace(std::move(key), answer);
  return answer;
}

}  // namespace

std::optional<Expression> StrategyContext::with_strategy(
    IntegrationStrategy strategy, const std::function<std::optional<Expression>(const StrategyContext&)>& attempt) const {
  if (is_active(strategy)) return std::nullopt;
  StrategyContext copy = *this;
  copy.active_.insert(strategy);
  return attempt(copy);
}

namespace strategy {

bool is_polynomial(const Expression& e) {
  return walk_tree(e, [](const Expression* node, std::vector<const Expression*>& stack) {
    switch (node->kind()) {
      case ExprKind::Number:
      case ExprKind::Symbol:
      case ExprKind::Constant: return true;
      case ExprKind::Add:
      case ExprKind::Mul:
        for (const Expression& o : node->operands()) stack.push_back(&o);
        return true;
      case ExprKind::Pow:
        if (!node->exponent().is_integer() || node->exponent().integer_value() < 0) return false;
        stack.push_back(&node->base());
        return true;
      default: return false;
    }
  });
}

}  // namespace strategy

std::optional<Expression> try_basic_rules_with_context(const Expression& e, const Symbol& x, std::uint64_t depth) {
  const Expression var = Expression::symbol(x);
  switch (e.kind()) {
    case ExprKind::Number: return product({e, var});
    case ExprKind::Symbol:
      if (e.is_symbol(x)) return product({half(), integrals::power(var, Expression::integer(2))});
      return product({e, var});
    case ExprKind::Add: return integrate_sum(e, x, depth);
    case ExprKind::Mul: return integrate_product(e, x, depth);
    case ExprKind::Pow:
      if (e.base().is_symbol(x)) {
        if (auto r = integrate_power_of_variable(e, x)) return r;
      }
      if (!depends_on(e, x)) return product({integrals::power(e.base(), e.exponent()), var});
      return std::nullopt;
    case ExprKind::Calculus:
      // An integral in x integrated again in x is a nested integral; it is
      // never its own antiderivative.
      return unevaluated(e, x);
    default:
      // Constants and other nodes free of x integrate to c·x.
      if (e.is_constant()) return product({e, var});
      return std::nullopt;
  }
}

Expression integrate_with_strategy(const Expression& e, const Symbol& x, std::uint64_t depth) {
  if (depth > kMaxIntegrationDepth) return unevaluated(e, x);
  if (budget.active) return dispatch(e, x, depth);
  // A top-level call: the budget lives on the thread that does the work.
  return walk_on_fitting_stack(e, [&] {
    BudgetScope scope;
    return dispatch(e, x, depth);
  });
}

}  // namespace quorvane::calculus
