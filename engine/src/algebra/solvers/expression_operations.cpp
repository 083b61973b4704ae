/*
 * Splits sums into terms, negates expressions and checks that they are well formed. Negation and
 * validation enter through walk_on_fitting_stack and then recurse with their in-place helpers,
 * while flattening keeps its own list of pending sums instead of recursing. Validation is mutually
 * recursive: lists of parts come back through all_valid, matrix elements and most calculus bodies
 * through is_valid_expression.
 */
#include "algebra/solvers/expression_operations.hpp"

#include <limits>

#include "core/deep_walk.hpp"
#include "core/expression_data.hpp"
#include "core/number.hpp"
#include "matrices/unified/matrix.hpp"
#include "simplify/sums.hpp"

namespace quorvane {

namespace {

constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Pushes the minus sign inward where that keeps the form simple: x + 3 becomes the sum of -x and
// -3, rebuilt by simplify_addition. The smallest int64 is left to Expression::neg, because its
// negative, 2^63, does not fit the type and negating it would be undefined.
Expression negate_in_place(const Expression& e) {
  if (e.is_integer() && e.integer_value() != kInt64Min) return Expression::integer(-e.integer_value());
  if (e.is_rational()) return Expression::big_rational(-e.rational_value());
  if (e.is_add()) {
    std::vector<Expression> negated;
    negated.reserve(e.operands().size());
    for (const Expression& term : e.operands()) negated.push_back(negate_in_place(term));
    return simplify_addition(negated);
  }
  // Just the form integer times one factor is rewritten: 3*x gives -3*x, and -1*x gives plain x. A
  // product such as 2*x*y goes to Expression::neg.
  if (e.is_mul() && e.operands().size() == 2 && e.operands()[0].is_integer()) {
    const std::int64_t k = e.operands()[0].integer_value();
    if (k == -1) return e.operands()[1];
    if (k != kInt64Min) return Expression::mul({Expression::integer(-k), e.operands()[1]});
  }
  return Expression::neg(e);
}

bool all_valid(std::span<const Expression> parts);

// The sides are checked before an element is read, so an oversized matrix is refused without
// walking its elements.
bool matrix_is_valid(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  if (rows < 1 || rows > kMaxValidMatrixSide || cols < 1 || cols > kMaxValidMatrixSide) return false;
  for (std::uint64_t i = 0; i < rows; ++i)
    for (std::uint64_t j = 0; j < cols; ++j)
      if (!is_valid_expression(m.get_element(i, j))) return false;
  return true;
}

bool calculus_is_valid(const CalculusData& c) {
  if (const auto* d = c.get_if<DerivativeForm>()) return is_valid_expression(d->expression);
  if (const auto* i = c.get_if<IntegralForm>()) return is_valid_expression(i->integrand);
  if (const auto* l = c.get_if<LimitForm>()) return is_valid_expression(l->expression);
  if (const auto* s = c.get_if<SumForm>()) return all_valid({{s->expression, s->start, s->end}});
  // The pointer is dereferenced untested, which relies on ProductForm being the one form left
  // after the four tests above; a new form needs its own test before this line.
  const auto& p = *c.get_if<ProductForm>();
  return all_valid({{p.expression, p.start, p.end}});
}

// An empty sum or product is invalid, whereas an empty set, a call without arguments and a
// piecewise without a default value pass.
bool valid_in_place(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Symbol:
    case ExprKind::Constant: return true;
    case ExprKind::Add:
    case ExprKind::Mul: return !e.operands().empty() && all_valid(e.operands());
    case ExprKind::Set: return all_valid(e.operands());
    case ExprKind::Pow: return all_valid({{e.base(), e.exponent()}});
    case ExprKind::Function: return all_valid(e.function_args());
    case ExprKind::Complex: return all_valid({{e.complex_data().real, e.complex_data().imag}});
    case ExprKind::Relation: return all_valid({{e.relation_data().left, e.relation_data().right}});
    case ExprKind::Interval: return all_valid({{e.interval_data().start, e.interval_data().end}});
    case ExprKind::Matrix: return matrix_is_valid(e.matrix_data());
    case ExprKind::Calculus: return calculus_is_valid(e.calculus_data());
    case ExprKind::MethodCall:
      return valid_in_place(e.method_call_data().object) && all_valid(e.method_call_data().args);
    case ExprKind::Piecewise: {
      const PiecewiseData& p = e.piecewise_data();
      for (const auto& [value, condition] : p.pieces)
        if (!valid_in_place(value) || !valid_in_place(condition)) return false;
      return !p.default_value || valid_in_place(*p.default_value);
    }
  }
  return true;
}

bool all_valid(std::span<const Expression> parts) {
  for (const Expression& part : parts)
    if (!valid_in_place(part)) return false;
  return true;
}

}  // namespace

// Terms come out depth first and left to right: a + (b + (c + d)) gives a, b, c, d. An expression
// that is not a sum gives itself as the single term.
std::vector<Expression> flatten_add_terms(const Expression& e) {
  if (!e.is_add()) return {e};
  std::vector<Expression> terms;
  // Pending sums with the position of the next term to read in each.
  std::vector<std::pair<const Expression*, std::size_t>> pending{{&e, 0}};
  while (!pending.empty()) {
    auto& [sum, next] = pending.back();
    if (next == sum->operands().size()) {
      pending.pop_back();
      continue;
    }
    // The position must advance before emplace_back below, which may move the storage of pending
    // and leave sum and next dangling. The term belongs to the sum's operands, not to pending, so
    // it is not affected.
    const Expression& term = sum->operands()[next++];
    if (term.is_add())
      pending.emplace_back(&term, 0);
    else
      terms.push_back(term);
  }
  return terms;
}

Expression negate(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return negate_in_place(e); });
}

bool is_valid_expression(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return valid_in_place(e); });
}

}  // namespace quorvane
