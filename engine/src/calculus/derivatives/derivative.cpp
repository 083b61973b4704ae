#include "calculus/derivatives/derivative.hpp"

#include <string>
#include <unordered_map>
#include <vector>

#include "calculus/derivatives/polynomial_derivative.hpp"
#include "calculus/named_call.hpp"
#include "core/deep_stack.hpp"
#include "core/expression_data.hpp"
#include "core/node_memo.hpp"
#include "core/tree_size.hpp"
#include "functions/registry/universal_registry.hpp"
#include "parser/function_names.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/identical_trees.hpp"
#include "simplify/lost_scale_value.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

Expression unevaluated_derivative(const Expression& e, const Symbol& x) { return Expression::derivative(e, x, 1); }

Expression function_call(const Expression& call) {
  auto args = call.function_args();
  return Expression::function(call.function_name(), std::vector<Expression>(args.begin(), args.end()));
}

// e simplified: a compound node already known to be its own simplification
// is returned as it is, as Expression::simplify would return it, without
// entering the simplifier.
Expression simplified(Expression e) {
  if (e.is_compound() ? e.known_simplified() : !e.is_big_integer()) return e;
  return e.simplify();
}

// Whether the canonical sum of this term alone hands the term back as it
// is: an Integer (the sum's total), a Rational in lowest terms (the total
// is that number itself), or a node known to be its own simplification
// that the sum neither flattens nor distributes over, shallow enough for
// the sum to be built.
bool stands_alone_in_sum(const Expression& t) {
  if (t.is_integer()) return true;
  if (t.is_rational()) return t.rational_value().get_den() != 1 && t.number().known_lowest_terms();
  return t.is_compound() && t.known_simplified() && !t.is_add() && !flattens_in_sum(t) &&
         t.depth() < kMaxExpressionDepth;
}

// The canonical product of an exact coefficient c and one factor f that
// no rule of the product joins with it or moves, in either order: f a
// scalar name, or a settled commutative power of a base that is no
// number, or such a call (not undefined()), holding no call of exact
// input. The product takes c as its coefficient as it stands (an Integer
// other than 0 and 1, or a Rational in lowest terms) and f as it is, c
// first, and settles the pair; none for any other c or f.
std::optional<Expression> settled_pair(const Expression& c, const Expression& f) {
  const bool coefficient = (c.is_integer() && !c.is_integer(0) && !c.is_integer(1)) ||
                           (c.is_rational() && c.rational_value().get_den() != 1 && c.number().known_lowest_terms());
  const bool settled = f.known_simplified() && f.is_commutative() && !may_hold_exact_call(f);
  const bool factor = (f.is_symbol() && f.symbol_type() == SymbolType::Scalar) ||
                      (settled && f.is_pow() && !f.base().is_number()) ||
                      (settled && f.is_function() && !f.is_function("undefined"));
  if (!coefficient || !factor) return std::nullopt;
  return canonical_product_node({c, f});
}

// The canonical sum of the terms, simplified; one term that stands alone
// in a sum is that sum.
Expression sum_of_parts(const std::vector<Expression>& terms) {
  if (terms.size() == 1 && stands_alone_in_sum(terms[0])) return terms[0];
  return simplified(simplify_addition(terms));
}

// Thrown out of a differentiation whose budget runs out; caught where the
// differentiation started.
struct BudgetExhausted {};

// What one operand costs a canonical constructor: ordering it against
// others reads into it, up to its depth.
std::uint64_t operand_cost(const Expression& e) { return 1 + e.depth(); }

constexpr std::uint64_t kMemoEstimateCap = std::uint64_t{1} << 15;

// One differentiation call: the memo maps each compound node met to its
// derivative, so a subtree shared by several parents is differentiated
// once. Every step estimates what it is about to build and charges it to
// the budget first.
class Differentiator {
 public:
  // The tree's size counted at each occurrence bounds the distinct nodes
  // that the memo keeps.
  Differentiator(const Symbol& x, DifferentiationBudget& budget, const Expression& e)
      : x_(x), budget_(budget), memo_(unshared_node_count(e, kMemoEstimateCap)) {}

  Expression run(const Expression& e) {
    switch (e.kind()) {
      case ExprKind::Number:
      case ExprKind::Constant: return Expression::integer(0);
      case ExprKind::Symbol: return Expression::integer(e.symbol() == x_ ? 1 : 0);
      default: break;
    }
    return memo_.get_or(e, [&] { return compound(e); });
  }

 private:
  Expression compound(const Expression& e) {
    switch (e.kind()) {
      case ExprKind::Add: return sum(e);
      case ExprKind::Mul: return product(e.operands());
      case ExprKind::Pow: return power(e.base(), e.exponent());
      case ExprKind::Function: return call(e);
      case ExprKind::Calculus: return derivative_node(e);
      default: return unevaluated_derivative(e, x_);
    }
  }

  void charge(std::uint64_t units) {
    if (!budget_.spend(units)) throw BudgetExhausted{};
  }

  Expression sum(const Expression& e) {
    const std::size_t count = e.operand_count();
    if (count == 0) return Expression::integer(0);
    // A polynomial in x with whole coefficients, the common result of an
    // expansion, differentiates on its coefficients at the cost of its
    // terms.
    charge(count);
    if (std::optional<Expression> d = polynomial_derivative(e, x_)) return std::move(*d);
    const std::span<const Expression> terms = e.operands();
    std::vector<Expression> parts;
    parts.reserve(terms.size());
    for (const Expression& t : terms) parts.push_back(run(t));
    std::uint64_t operands = 0;
    for (const Expression& p : parts) operands += ordering_work(p);
    charge(operands);
    return sum_of_parts(parts);
  }

  // The product rule: term i has factor i replaced by its derivative; a
  // factor whose derivative is 0 contributes no term.
  Expression product(std::span<const Expression> factors) {
    const std::size_t n = factors.size();
    if (n == 0) return Expression::integer(0);
    if (n == 1) return run(factors[0]);
    std::vector<Expression> derivatives;
    derivatives.reserve(n);
    for (const Expression& f : factors) derivatives.push_back(run(f));
    std::uint64_t others = 0;
    for (const Expression& f : factors) others += operand_cost(f);
    std::uint64_t operands = 0;
    for (const Expression& d : derivatives)
      if (!d.is_integer(0)) operands += others + ordering_work(d);
    charge(operands);
    if (std::optional<Expression> d = distributed_coefficient(factors, derivatives)) return std::move(*d);
    std::vector<Expression> terms;
    terms.reserve(n);
    std::vector<Expression> factor_list(factors.begin(), factors.end());
    for (std::size_t i = 0; i < n; ++i) {
      if (derivatives[i].is_integer(0)) continue;
      factor_list[i] = derivatives[i];
      terms.push_back(simplify_multiplication(factor_list));
      factor_list[i] = factors[i];
    }
    return sum_of_parts(terms);
  }

  // c·R for an exact coefficient c (neither 0 nor 1) has the derivative
  // c·R'; where R' is a canonical sum, the canonical product c·R' would be
  // distributed over its terms by the sum that takes it, so the terms c·t
  // are built at once. None where any other rule could apply: a sum that
  // may hold a call of exact input (whose values the product reads), or
  // one near the depth bound, where the product would stay raw.
  static std::optional<Expression> distributed_coefficient(std::span<const Expression> factors,
                                                           std::span<const Expression> derivatives) {
    if (factors.size() != 2) return std::nullopt;
    const Expression& c = factors[0];
    const Expression& sum = derivatives[1];
    const bool canonical_coefficient =
        (c.is_integer() && !c.is_integer(0) && !c.is_integer(1)) ||
        (c.is_rational() && c.rational_value().get_den() != 1 && c.number().known_lowest_terms());
    if (!canonical_coefficient || !sum.is_add() || !sum.known_simplified() || may_hold_exact_call(sum) ||
        sum.depth() + 4 > kMaxExpressionDepth)
      return std::nullopt;
    std::vector<Expression> terms;
    terms.reserve(sum.operands().size());
    for (const Expression& t : sum.operands()) terms.push_back(simplify_multiplication(std::vector{c, t}));
    return sum_of_parts(terms);
  }

  // d(u^v) = u^v · (v'·ln(u) + v·u'/u); an integer power of the variable
  // takes the power rule. A power whose base and exponent both have the
  // derivative 0 is constant: its derivative is 0 even where the general
  // rule would meet ln(0) or 0/0 (0^(1/2), (x − x)^(1/3)).
  Expression power(const Expression& base, const Expression& exponent) {
    if (base.is_symbol(x_) && exponent.is_integer()) return PowerRule::simple_power_rule(exponent.integer_value(), x_);
    Expression dv = run(exponent);
    Expression du = run(base);
    if (du.is_integer(0) && dv.is_integer(0)) return Expression::integer(0);
    charge(8 + ordering_work(dv) + 2 * ordering_work(du));
    if (takes_constant_power_rule(base, exponent, du)) {
      // An Integer n above the least one lowers to the Integer n − 1, the
      // canonical sum of n and −1.
      Expression lowered = exponent.is_integer() && exponent.integer_value() != INT64_MIN
                               ? Expression::integer(exponent.integer_value() - 1)
                               : simplify_addition(std::vector{exponent, Expression::integer(-1)});
      Expression lowered_power = simplify_power(base, lowered);
      // A factor 1 leaves the product of the other two, which may be a
      // settled pair.
      if (du.is_integer(1))
        if (std::optional<Expression> pair = settled_pair(exponent, lowered_power)) return std::move(*pair);
      return simplified(simplify_multiplication(std::vector{exponent, std::move(lowered_power), du}));
    }
    Expression p = simplify_power(base, exponent);
    Expression log_term = simplify_multiplication(std::vector{dv, named_call("ln", {base})});
    Expression ratio_term = simplify_multiplication(std::vector{exponent, Expression::div(du, base)});
    Expression s = simplify_addition(std::vector{log_term, ratio_term});
    return simplified(simplify_multiplication(std::vector{p, s}));
  }

  // A call of one argument, differentiated once per distinct tree where it
  // is shallow: the calls that stand again and again as separate nodes
  // are small ones (cos(x), sin(k·x)), while a deep one would cost a
  // comparison of its whole tree for nothing.
  Expression call(const Expression& e) {
    if (e.function_args().size() != 1) return unevaluated_derivative(function_call(e), x_);
    if (e.depth() > kRememberedCallDepth) return chain(e);
    if (const auto known = calls_.find(e); known != calls_.end()) return known->second;
    Expression d = chain(e);
    calls_.emplace(e, d);
    return d;
  }

  static constexpr std::uint32_t kRememberedCallDepth = 8;

  // A chain f1(f2(…fk(u)…)) of single-argument calls: the outer
  // derivatives f1'(f2(…)), f2'(…), … and u' go into one canonical product,
  // so no level re-sorts the product that the level below built.
  Expression chain(const Expression& e) {
    std::vector<Expression> factors;
    const Expression* current = &e;
    while (current->is_function() && current->function_args().size() == 1) {
      const Expression& argument = current->function_args()[0];
      Expression outer = FunctionDerivatives::get(current->function_name(), argument, x_);
      // A call that is its own derivative (exp) stands as the node it came
      // from where that node is known to be its own simplification, as the
      // product would simplify the new one into the same tree.
      if (current->known_simplified() && identical_trees(outer, *current)) outer = *current;
      factors.push_back(std::move(outer));
      current = &argument;
      if (memo_.contains(*current)) break;
    }
    factors.push_back(run(*current));
    std::uint64_t operands = 0;
    for (const Expression& f : factors) operands += ordering_work(f);
    charge(operands);
    // One call over an argument whose derivative is a number c: the outer
    // derivative simplified alone is the tree the product makes of it, and
    // beside c it may stand as a settled pair.
    if (factors.size() == 2 && factors[1].is_number() && !may_hold_exact_call(factors[0])) {
      Expression outer = simplified(factors[0]);
      if (outer.known_simplified()) {
        if (std::optional<Expression> pair = settled_pair(factors[1], outer)) return std::move(*pair);
        factors[0] = std::move(outer);
      }
    }
    return simplified(simplify_multiplication(factors));
  }

  // An exact number n other than 0 and 1 over a base whose derivative u' is
  // not 0: n·u^(n−1)·u' is the general rule's u^n·(0·ln(u) + n·u'/u) with
  // the like powers already merged, built without the logarithm. A base
  // that is a matrix, does not commute, or is undefined() (whose logarithm
  // would keep 0·ln(u) standing) takes the general rule.
  static bool takes_constant_power_rule(const Expression& base, const Expression& exponent, const Expression& du) {
    const bool exact = exponent.is_integer() || exponent.is_big_integer() || exponent.is_rational();
    if (!exact || exponent.is_integer(0) || exponent.is_integer(1) || du.is_integer(0)) return false;
    return !base.is(ExprKind::Matrix) && base.is_commutative() && !base.is_function("undefined");
  }

  Expression derivative_node(const Expression& e) {
    const auto* d = e.calculus_data().get_if<DerivativeForm>();
    if (d == nullptr) return unevaluated_derivative(e, x_);
    if (d->variable == x_) {
      if (d->order == UINT32_MAX) return unevaluated_derivative(e, x_);
      return Expression::derivative(d->expression, x_, d->order + 1);
    }
    // A derivative in another variable is constant in x only when its
    // expression does not hold x.
    if (d->expression.count_variable_occurrences(x_) == 0) return Expression::integer(0);
    return unevaluated_derivative(e, x_);
  }

  const Symbol& x_;
  DifferentiationBudget& budget_;
  NodeMemo memo_;
  // The derivatives of calls by their trees: the same call stands in many
  // places as separate nodes (cos(x) in every cos(x)^k), which the memo by
  // node does not join.
  std::unordered_map<Expression, Expression, ExpressionHash, IdenticalTrees> calls_;
};

}  // namespace

std::optional<Expression> derivative_within(const Expression& e, const Symbol& variable,
                                            DifferentiationBudget& budget) {
  const std::uint32_t depth = e.depth();
  if (depth > kMaxExpressionDepth) return unevaluated_derivative(e, variable);
  std::optional<Expression> result;
  auto compute = [&] {
    try {
      result = Differentiator(variable, budget, e).run(e);
    } catch (const BudgetExhausted&) {
      budget = DifferentiationBudget(0);
    }
  };
  // At each level the differentiation hands subtrees up to the tree's depth
  // to the canonical constructors, whose walks recurse over them: room for
  // twice the depth spares them a deep stack of their own at every level.
  if (!fits_on_this_stack(2 * depth)) {
    run_on_deep_stack(compute);
  } else {
    compute();
  }
  return result;
}

Expression derivative(const Expression& e, const Symbol& variable) {
  DifferentiationBudget budget(kMaxDifferentiationWork);
  auto result = derivative_within(e, variable, budget);
  return result ? *std::move(result) : unevaluated_derivative(e, variable);
}

Expression PowerRule::simple_power_rule(std::int64_t n, const Symbol& variable) {
  if (n == 0) return Expression::integer(0);
  if (n == 1) return Expression::integer(1);
  Expression lowered =
      n == INT64_MIN ? Expression::big_integer(mpz_class(std::to_string(n)) - 1) : Expression::integer(n - 1);
  Expression power = simplify_power(Expression::symbol(variable), lowered);
  const Expression coefficient = Expression::integer(n);
  if (std::optional<Expression> pair = settled_pair(coefficient, power)) return std::move(*pair);
  return simplify_multiplication(std::vector{coefficient, std::move(power)});
}

// A raw call by another spelling of a registered name (atan, asin)
// differentiates as the call the parser makes of it. Only the spellings
// of the standard map count: a raw call named by a special-function letter
// (L, P, J) is a function of the caller's, not the polynomial or Bessel
// function that the parser reads into the letter with its index.
Expression FunctionDerivatives::get(std::string_view name, const Expression& argument, const Symbol& variable) {
  if (const FunctionProperties* props = UNIVERSAL_REGISTRY->find(resolve_standard_function(name).value_or(name))) {
    if (auto outer = props->get_derivative_expression(argument)) return *outer;
  }
  return unevaluated_derivative(Expression::function(name, {argument}), variable);
}

}  // namespace quorvane::calculus
