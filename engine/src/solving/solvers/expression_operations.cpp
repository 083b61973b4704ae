/*
 * Opens nested sums, negates expressions and checks that a tree is well formed. Each of the three
 * copes with deep trees in its own way: flattening keeps an explicit list of pending sums,
 * negation recurses on a stack chosen to fit the expression, and validation hands the children of
 * each node to a shared walker through a pointer stack. The pointers on these stacks do not own
 * what they point to, so the nodes must outlive the walk.
 */
#include "solving/solvers/expression_operations.hpp"

#include <deque>
#include <limits>
#include <span>

#include "core/deep_walk.hpp"
#include "core/expression_data.hpp"
#include "core/number.hpp"
#include "core/tree_walk.hpp"
#include "core/matrix.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline solving {

namespace {

constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Recurses only through sums: 3 + (−1)·x has its terms negated to −3 and x, which are then added
// again in canonical form. The smallest 64-bit integer has no positive counterpart in the type, so
// it skips the direct sign changes and ends at Expression::neg.
Expression negate_in_place(const Expression& e) {
  if (e.is_integer() && e.integer_value() != kInt64Min) return Expression::integer(-e.integer_value());
  if (e.is_rational()) return Expression::big_rational(-e.rational_value());
  if (e.is_add()) {
    std::vector<Expression> negated;
    negated.reserve(e.operands().size());
    for (const Expression& term : e.operands()) negated.push_back(negate_in_place(term));
    return simplify_addition(negated);
  }
  if (e.is_mul() && e.operands().size() == 2 && e.operands()[0].is_integer()) {
    const std::int64_t k = e.operands()[0].integer_value();
    // Dropping the factor turns (−1)·x into plain x instead of 1·x; 3·x becomes (−3)·x below.
    if (k == -1) return e.operands()[1];
    if (k != kInt64Min) return Expression::mul({Expression::integer(-k), e.operands()[1]});
  }
  return Expression::neg(e);
}

// The parts whose validity the calculus forms answer for.
void push_calculus_parts(const CalculusData& c, std::vector<const Expression*>& stack) {
  // Derivatives, integrals and limits hand over just their inner expression, sums and products
  // also both bounds. A form that matches no branch adds nothing to check and so counts as valid.
  if (const auto* d = c.get_if<DerivativeForm>()) {
    stack.push_back(&d->expression);
  } else if (const auto* i = c.get_if<IntegralForm>()) {
    stack.push_back(&i->integrand);
  } else if (const auto* l = c.get_if<LimitForm>()) {
    stack.push_back(&l->expression);
  } else if (const auto* s = c.get_if<SumForm>()) {
    stack.insert(stack.end(), {&s->expression, &s->start, &s->end});
  } else if (const auto* p = c.get_if<ProductForm>()) {
    stack.insert(stack.end(), {&p->expression, &p->start, &p->end});
  }
}

void push_all(std::span<const Expression> parts, std::vector<const Expression*>& stack) {
  for (const Expression& part : parts) stack.push_back(&part);
}

}  // namespace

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
    // The position moves on before a nested sum is pushed, because emplace_back may reallocate
    // pending and leave sum and next dangling. Working from the back keeps the order: (a + (b +
    // c)) + d gives a, b, c, d.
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
  // Elements of the special matrix forms are made as they are read; they
  // stay here while the walk holds pointers to them.
  std::deque<Expression> elements;
  // The callback judges one node by itself and pushes its parts for later visits; returning false
  // marks the whole tree as malformed.
  return walk_distinct_nodes(e, [&](const Expression* x, std::vector<const Expression*>& stack) {
    switch (x->kind()) {
      case ExprKind::Number:
      case ExprKind::Symbol:
      case ExprKind::Constant: return true;
      case ExprKind::Add:
      case ExprKind::Mul:
        if (x->operands().empty()) return false;
        push_all(x->operands(), stack);
        return true;
      // Unlike a sum or product, a set may be empty.
      case ExprKind::Set: push_all(x->operands(), stack); return true;
      case ExprKind::Pow: stack.insert(stack.end(), {&x->base(), &x->exponent()}); return true;
      case ExprKind::Function: push_all(x->function_args(), stack); return true;
      case ExprKind::Complex:
        stack.insert(stack.end(), {&x->complex_data().real, &x->complex_data().imag});
        return true;
      case ExprKind::Relation:
        stack.insert(stack.end(), {&x->relation_data().left, &x->relation_data().right});
        return true;
      case ExprKind::Interval:
        stack.insert(stack.end(), {&x->interval_data().start, &x->interval_data().end});
        return true;
      case ExprKind::Matrix: {
        const Matrix& m = x->matrix_data();
        const auto [rows, cols] = m.dimensions();
        // The size is checked before any element is made, which keeps the loops below to at most
        // 1000 · 1000 elements for one matrix.
        if (rows < 1 || rows > kMaxValidMatrixSide || cols < 1 || cols > kMaxValidMatrixSide) return false;
        // Growing a deque at its end leaves references to earlier elements valid, so the pointers
        // already pushed stay good; a vector could move them.
        for (std::uint64_t i = 0; i < rows; ++i)
          for (std::uint64_t j = 0; j < cols; ++j) stack.push_back(&elements.emplace_back(m.get_element(i, j)));
        return true;
      }
      case ExprKind::Calculus: push_calculus_parts(x->calculus_data(), stack); return true;
      case ExprKind::MethodCall:
        stack.push_back(&x->method_call_data().object);
        push_all(x->method_call_data().args, stack);
        return true;
      case ExprKind::Piecewise: {
        const PiecewiseData& p = x->piecewise_data();
        for (const auto& [value, condition] : p.pieces) stack.insert(stack.end(), {&value, &condition});
        if (p.default_value) stack.push_back(&*p.default_value);
        return true;
      }
    }
    return true;
  });
}

}  // namespace quorvane::solving
