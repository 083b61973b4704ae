#include "calculus/series/removable_singularity.hpp"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "calculus/derivatives/higher_order.hpp"
#include "calculus/factorial.hpp"
#include "calculus/point_substitution.hpp"
#include "calculus/quotient.hpp"
#include "calculus/series/derivative_values.hpp"
#include "calculus/series/derivative_walk.hpp"
#include "core/evaluation/exact.hpp"
#include "core/tree_walk.hpp"
#include "core/zero_one.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/powers.hpp"
#include "simplify/rewrite/deep_walk.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

// f⁽ᵏ⁾(a)/k! for k = 0 … n, or nothing when one of them is singular or the
// derivatives pass their bounds.
std::optional<std::vector<Expression>> coefficients(const Expression& f, const Symbol& x, const Expression& a,
                                                    std::uint32_t n) {
  const ExactSeries exact = exact_taylor_coefficients(f, x, a, n);
  if (exact.status == ExactSeries::Status::Found) return number_expressions(exact.values);
  if (exact.status == ExactSeries::Status::TooMuchWork) return std::nullopt;
  DerivativeWalk derivatives(f, x);
  std::vector<Expression> out;
  for (std::uint32_t k = 0; k <= n; ++k) {
    auto d = derivatives.next();
    if (!d || singular_at_point(*d, x, a)) return std::nullopt;
    Expression value = substitute_point(*d, x, a, PointCalls::Raw, false);
    out.push_back(simplify_multiplication(std::vector{value, reciprocal_factorial(k)}).simplify());
  }
  return out;
}

// c_k = (p_{k+m} − Σ_{j=1..k} d_{j+m}·c_{k−j}) / d_m over the rationals,
// when every coefficient involved is a number.
std::optional<std::vector<Expression>> divide_exactly(const std::vector<Expression>& p,
                                                      const std::vector<Expression>& d, std::uint32_t m,
                                                      std::uint32_t n) {
  std::vector<mpq_class> pv, dv;
  for (std::uint32_t k = 0; k <= n; ++k) {
    auto pk = exact_value(p[k + m]);
    auto dk = exact_value(d[k + m]);
    if (!pk || !dk || !p[k + m].is_number() || !d[k + m].is_number()) return std::nullopt;
    pv.push_back(std::move(*pk));
    dv.push_back(std::move(*dk));
  }
  std::vector<mpq_class> c;
  std::vector<Expression> out;
  for (std::uint32_t k = 0; k <= n; ++k) {
    mpq_class total = pv[k];
    for (std::uint32_t j = 1; j <= k; ++j)
      if (sgn(dv[j]) != 0) total -= dv[j] * c[k - j];
    c.push_back(total / dv[0]);
    out.push_back(rational_expression(c.back()));
  }
  return out;
}

// The same division on expressions; nothing once the nodes of the
// coefficients that the next one is built from pass
// kMaxSymbolicQuotientNodes, checked before each coefficient.
std::optional<std::vector<Expression>> divide_symbolically(const std::vector<Expression>& p,
                                                           const std::vector<Expression>& d, std::uint32_t m,
                                                           std::uint32_t n) {
  const Expression inverse_lead = simplify_power(d[m], Expression::integer(-1));
  std::vector<Expression> c;
  std::vector<std::uint64_t> sizes;
  std::uint64_t work = 0;
  for (std::uint32_t k = 0; k <= n; ++k) {
    for (std::uint32_t j = 1; j <= k; ++j) work += sizes[k - j] + distinct_node_count(d[j + m], kMaxDerivativeNodes);
    if (work > kMaxSymbolicQuotientNodes) return std::nullopt;
    std::vector<Expression> terms{p[k + m]};
    for (std::uint32_t j = 1; j <= k; ++j)
      terms.push_back(simplify_multiplication(std::vector{Expression::integer(-1), d[j + m], c[k - j]}));
    c.push_back(simplify_multiplication(std::vector{simplify_addition(terms), inverse_lead}).simplify());
    sizes.push_back(distinct_node_count(c.back(), kMaxDerivativeNodes));
  }
  return c;
}

// 0^p for any negative number p (0^(−1/2) included).
bool zero_to_negative_power(const Expression& e) {
  return e.is_pow() && e.base().is_number() && is_zero(e.base()) && e.exponent().is_number() &&
         e.exponent().number().to_float() < 0;
}

// The nodes that can lose their value at a point: calls of functions with
// singular points and powers other than non-negative integer ones.
bool may_be_singular(const Expression& e) {
  if (e.is_function()) return !is_entire_function_name(e.function_name());
  return e.is_pow() && !(e.exponent().is_integer() && e.exponent().integer_value() >= 0);
}

// Whether each part of a tree holds x, kept per distinct node, so that the
// question asked of every node of a tree costs its distinct nodes once.
// Called on a stack that fits the tree.
class HoldsVariable {
 public:
  explicit HoldsVariable(const Symbol& x) : x_(x) {}

  bool operator()(const Expression& e) {
    switch (e.kind()) {
      case ExprKind::Add:
      case ExprKind::Mul:
      case ExprKind::Pow:
      case ExprKind::Function: break;
      default: return e.count_variable_occurrences(x_) > 0;
    }
    if (auto found = known_.find(e.node_for_equality()); found != known_.end()) return found->second;
    std::vector<const Expression*> children;
    push_arithmetic_children(e, children);
    bool holds = false;
    for (const Expression* child : children) holds = holds || (*this)(*child);
    known_.emplace(e.node_for_equality(), holds);
    return holds;
  }

 private:
  const Symbol& x_;
  std::unordered_map<const void*, bool> known_;
};

}  // namespace

bool is_singular_value(const Expression& value) { return RegularValues().singular(value); }

bool RegularValues::singular(const Expression& value) {
  if (value.is_compound() && regular_.contains(value.node_for_equality())) return false;
  std::vector<const void*> walked;
  bool found = false;
  walk_distinct_nodes(value, [&](const Expression* e, std::vector<const Expression*>& stack) {
    if (e->is_compound() && regular_.contains(e->node_for_equality())) return true;
    if (e->is_function("undefined") || e->is_constant(MathConstant::Undefined) ||
        e->is_constant(MathConstant::Infinity) || e->is_constant(MathConstant::NegativeInfinity) ||
        zero_to_negative_power(*e) || (e->is_float() && std::isnan(e->float_value()))) {
      found = true;
      return false;
    }
    if (e->is_compound()) walked.push_back(e->node_for_equality());
    push_arithmetic_children(*e, stack);
    return true;
  });
  if (found) return true;
  walked_ += walked.size();
  if (walked_ > kMaxSingularityNodes) return true;
  // A call left at one of its poles, such as csc(0) or ln(0).
  auto exact = evaluate(value);
  if (!exact.ok() &&
      (exact.error().kind() == MathErrorKind::Pole || exact.error().kind() == MathErrorKind::DivisionByZero))
    return true;
  // The evaluation went through every node the walk passed, and failed at
  // none of them: each of those is regular as a value of its own.
  if (exact.ok()) regular_.insert(walked.begin(), walked.end());
  return false;
}

bool singular_at_point(const Expression& e, const Symbol& x, const Expression& a) {
  return test_guarded(e, true, [&] {
    PointSubstitution at_point(x, a, PointCalls::Raw, true);
    RegularValues values;
    HoldsVariable holds_x(x);
    bool singular = false;
    walk_distinct_nodes(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
      if (may_be_singular(*node) && holds_x(*node) &&
          values.singular(at_point(*node))) {
        singular = true;
        return false;
      }
      push_arithmetic_children(*node, stack);
      return true;
    });
    return singular;
  });
}

std::optional<std::vector<Expression>> quotient_series_coefficients(const Expression& f, const Symbol& x,
                                                                    const Expression& a, std::uint32_t n) {
  auto q = as_quotient(f);
  if (!q) return std::nullopt;
  auto d = coefficients(q->denominator, x, a, n + kMaxRemovableOrder);
  if (!d) return std::nullopt;
  std::uint32_t m = 0;
  for (;; ++m) {
    if (m > kMaxRemovableOrder) return std::nullopt;
    const Vanishing v = vanishing((*d)[m]);
    if (v == Vanishing::Unknown) return std::nullopt;
    if (v == Vanishing::NonZero) break;
  }
  auto p = coefficients(q->numerator, x, a, n + m);
  if (!p) return std::nullopt;
  for (std::uint32_t k = 0; k < m; ++k)
    if (vanishing((*p)[k]) != Vanishing::Zero) return std::nullopt;  // a pole, or undecided
  if (auto exact = divide_exactly(*p, *d, m, n)) return exact;
  return divide_symbolically(*p, *d, m, n);
}

}  // namespace quorvane::calculus
