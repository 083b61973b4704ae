/*
 * Simplifies one expression node by its kind and defines the Expression members that start this
 * work. A node passes through the number case, the early return for finished nodes, the memo and
 * finally simplify_compound, whose helpers call simplify_in_scope on child expressions and so come
 * back here. An unchanged node is marked as its own simplification, while a changed result goes to
 * the memo, which lasts as long as the outermost scope on the thread.
 */
#include "simplify/simplify_dispatch.hpp"

#include <utility>
#include <vector>

#include "core/evaluation/method_call.hpp"
#include "core/expression_data.hpp"
#include "core/matrix.hpp"
#include "simplify/complex_arm.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/function_simplification.hpp"
#include "simplify/identical_trees.hpp"
#include "simplify/lost_values.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/simplify_scope.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline simplify {

namespace {

// Order and count are kept, so method arguments stay in their positions.
std::vector<Expression> simplify_all(std::span<const Expression> items) {
  std::vector<Expression> out;
  out.reserve(items.size());
  for (const Expression& e : items) out.push_back(simplify_in_scope(e));
  return out;
}

Expression simplify_number(const Expression& e) {
  // A BigInteger that fits 64 bits becomes an Integer, so that one value has one kind; rewrites
  // that test is_integer would otherwise miss it.
  if (e.is_big_integer() && fits_int64(e.big_integer_value()))
    return Expression::integer(mpz_get_si(e.big_integer_value().get_mpz_t()));
  return e;
}

Expression simplify_piecewise(const PiecewiseData& data) {
  PiecewiseData out;
  out.pieces.reserve(data.pieces.size());
  // Pieces are passed on in their order, and none is dropped in this loop even when its condition
  // simplifies to a constant.
  for (const auto& [value, condition] : data.pieces)
    out.pieces.emplace_back(simplify_in_scope(value), simplify_in_scope(condition));
  if (data.default_value) out.default_value = simplify_in_scope(*data.default_value);
  return Expression::piecewise(std::move(out));
}

Expression simplify_calculus(const CalculusData& data) {
  return std::visit(
      [](const auto& f) -> Expression {
        using F = std::decay_t<decltype(f)>;
        // The variable and the order are copied as they stand; only the differentiated expression
        // is rewritten.
        if constexpr (std::is_same_v<F, DerivativeForm>) {
          return Expression::calculus(DerivativeForm{simplify_in_scope(f.expression), f.variable, f.order});
        } else if constexpr (std::is_same_v<F, IntegralForm>) {
          std::optional<std::pair<Expression, Expression>> bounds;
          // An integral without bounds stays without them.
          if (f.bounds) bounds.emplace(simplify_in_scope(f.bounds->first), simplify_in_scope(f.bounds->second));
          return Expression::calculus(IntegralForm{simplify_in_scope(f.integrand), f.variable, std::move(bounds)});
        } else if constexpr (std::is_same_v<F, LimitForm>) {
          return Expression::calculus(
              LimitForm{simplify_in_scope(f.expression), f.variable, simplify_in_scope(f.point), f.direction});
        } else {
          // The remaining forms must have the members expression, variable, start and end; a new
          // form without them fails to compile here and needs its own branch.
          return Expression::calculus(
              F{simplify_in_scope(f.expression), f.variable, simplify_in_scope(f.start), simplify_in_scope(f.end)});
        }
      },
      data.form());
}

Expression simplify_compound(const Expression& e) {
  switch (e.kind()) {
    // Sums, products and powers hand over their operands unsimplified, as the simplifiers of these
    // kinds take care of them.
    case ExprKind::Add: return simplify_addition(e.operands());
    case ExprKind::Mul: return simplify_multiplication(e.operands());
    case ExprKind::Pow: return simplify_power(e.base(), e.exponent());
    case ExprKind::Function: return simplify_call(e);
    case ExprKind::Set: return Expression::set(simplify_all(e.operands()));
    case ExprKind::Complex: return simplify_complex_value(e.complex_data().real, e.complex_data().imag);
    case ExprKind::Matrix: return Expression::matrix(e.matrix_data().optimized());
    case ExprKind::Relation: {
      const RelationData& r = e.relation_data();
      return Expression::relation(simplify_in_scope(r.left), simplify_in_scope(r.right), r.relation_type);
    }
    case ExprKind::Piecewise: return simplify_piecewise(e.piecewise_data());
    case ExprKind::Interval: {
      const IntervalData& i = e.interval_data();
      return Expression::interval(simplify_in_scope(i.start), simplify_in_scope(i.end), i.start_inclusive,
                                  i.end_inclusive);
    }
    case ExprKind::Calculus: return simplify_calculus(e.calculus_data());
    case ExprKind::MethodCall: {
      const MethodCallData& m = e.method_call_data();
      // The object and the arguments are simplified first, so the evaluation works on their
      // simplified forms.
      return evaluate_method_call(
          Expression::method_call(simplify_in_scope(m.object), m.method_name, simplify_all(m.args)));
    }
    default: return e;
  }
}

}  // namespace

Expression simplify_node_in_scope(const Expression& e) {
  if (e.is_number()) return simplify_number(e);
  // The mark ends repeated work: a node that carries it is returned without a walk through its
  // children.
  if (!e.is_compound() || e.known_simplified()) return e;
  // The exact forms of lost values are neither taken from the memo nor
  // remembered (simplify/lost_values.hpp).
  if (exact_calls_kept()) return simplify_compound(e);
  // The lookup has to come before simplify_compound, so that a changing subtree met twice in one
  // scope is worked out once.
  if (std::optional<Expression> known = simplify_memo_lookup(e)) return std::move(*known);
  Expression result = simplify_compound(e);
  // A result identical to its input hands back the input's own node, which
  // then remembers that it is its own simplification: canonical trees keep
  // their sharing, and building on them does not simplify them again.
  // Such a node needs no memo entry: its mark answers first.
  if (!result.same_node(e) && identical_trees(result, e)) result = e;
  // The mark stays with the node after the scope closes, while a memo entry is deleted with the
  // scope.
  if (result.same_node(e)) e.mark_simplified();
  else simplify_memo_store(e, result);
  return result;
}

}  // namespace quorvane::simplify

// The members of Expression that the simplifier defines.
namespace quorvane::inline core {

Expression Expression::simplify() const {
  // simplify_in_scope leaves out the depth, stack and memo scope checks, so the work enters
  // through run_simplifier here.
  return run_simplifier(depth(), [&] { return simplify_in_scope(*this); }, [&] { return *this; });
}

// Building is simplifying: these three constructors go straight to the simplifier of their kind,
// so callers must not expect a node of the named kind back. Adding 2 and 3, for instance, can give
// a number instead of a sum.
Expression Expression::add(std::vector<Expression> terms) { return simplify_addition(std::move(terms)); }
Expression Expression::mul(std::vector<Expression> factors) { return simplify_multiplication(factors); }
Expression Expression::pow(Expression base, Expression exponent) { return simplify_power(base, exponent); }

}  // namespace quorvane::core
