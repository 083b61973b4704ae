// Structural questions about an expression: its variables, how often a
// variable occurs, and whether its factors may be reordered. The walks use
// explicit stacks, so any depth is safe.
#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "core/compared_numbers.hpp"
#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "core/nodes.hpp"
#include "core/tree_walk.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline core {

namespace {

std::size_t saturating_add(std::size_t a, std::size_t b) {
  return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max() : a + b;
}

std::size_t saturating_mul(std::size_t a, std::uint64_t b) {
  if (a != 0 && b > std::numeric_limits<std::size_t>::max() / a) return std::numeric_limits<std::size_t>::max();
  return a * static_cast<std::size_t>(b);
}

// Elements of a packed triangle that element access can reach.
std::uint64_t packed_length(std::uint64_t size, std::uint64_t stored) {
  if (size >= (std::uint64_t{1} << 32)) return stored;
  return std::min<std::uint64_t>(stored, size * (size + 1) / 2);
}

// Occurrences in a matrix read position by position (as get_element reads
// them), computed per form without expanding special forms.
std::size_t count_in_matrix(const Matrix& m, const Symbol& v) {
  auto count = [&](const Expression& e) { return e.count_variable_occurrences(v); };
  std::size_t total = 0;
  if (const auto* d = m.get_if<MatrixData>()) {
    const std::size_t cols = d->rows.empty() ? 0 : d->rows[0].size();
    for (const auto& row : d->rows)
      for (std::size_t j = 0; j < cols && j < row.size(); ++j) total = saturating_add(total, count(row[j]));
  } else if (const auto* g = m.get_if<DiagonalMatrixData>()) {
    for (const auto& e : g->diagonal_elements) total = saturating_add(total, count(e));
  } else if (const auto* s = m.get_if<ScalarMatrixData>()) {
    total = saturating_mul(count(s->scalar_value), s->size);
  } else if (const auto* u = m.get_if<UpperTriangularMatrixData>()) {
    for (std::uint64_t k = 0; k < packed_length(u->size, u->elements.size()); ++k)
      total = saturating_add(total, count(u->elements[k]));
  } else if (const auto* l = m.get_if<LowerTriangularMatrixData>()) {
    for (std::uint64_t k = 0; k < packed_length(l->size, l->elements.size()); ++k)
      total = saturating_add(total, count(l->elements[k]));
  } else if (const auto* y = m.get_if<SymmetricMatrixData>()) {
    // Off-diagonal entries are read twice, at (i, j) and (j, i). Row i of
    // the packed triangle starts with its diagonal entry.
    std::uint64_t row_start = 0, row = 0;
    for (std::uint64_t k = 0; k < packed_length(y->size, y->elements.size()); ++k) {
      if (k == row_start + (y->size - row)) {
        row_start = k;
        ++row;
      }
      total = saturating_add(total, saturating_mul(count(y->elements[k]), k == row_start ? 1 : 2));
    }
  }
  return total;
}

// Occurrences at the node itself, not below it: a symbol, the variable of
// a calculus form, a matrix's elements (read per form).
std::size_t occurrences_at(const Expression& e, const Symbol& v) {
  switch (e.kind()) {
    case ExprKind::Symbol: return e.symbol() == v;
    case ExprKind::Calculus: return e.calculus_data().variable() == v;
    case ExprKind::Matrix: return count_in_matrix(e.matrix_data(), v);
    default: return 0;
  }
}

bool counts_children(const Expression& e) { return e.is_compound() && e.kind() != ExprKind::Matrix; }

// The count over a tree that shares subtrees: each distinct compound node
// is counted once, after its children, and its total kept for every other
// place it occurs. Totals saturate at the largest size_t, which a tree of
// bounded depth sharing its subtrees can pass. `children_of(e, out)`
// appends the children of a compound node.
template <class ChildrenOf>
std::size_t count_by_distinct_subtrees(const Expression& root, const Symbol& v, ChildrenOf children_of) {
  std::unordered_map<const void*, std::size_t> totals;
  const auto total_of = [&](const Expression& e) {
    return counts_children(e) ? totals.at(e.node_for_equality()) : occurrences_at(e, v);
  };
  struct Visit {
    const Expression* e;
    bool children_done;
  };
  std::vector<Visit> stack{{&root, false}};
  std::vector<const Expression*> children;
  while (!stack.empty()) {
    const Visit visit = stack.back();
    stack.pop_back();
    const Expression& e = *visit.e;
    if (!counts_children(e) || totals.contains(e.node_for_equality())) continue;
    children.clear();
    children_of(e, children);
    if (!visit.children_done) {
      stack.push_back({visit.e, true});
      for (const Expression* c : children) stack.push_back({c, false});
      continue;
    }
    std::size_t total = occurrences_at(e, v);
    for (const Expression* c : children) total = saturating_add(total, total_of(*c));
    totals.emplace(e.node_for_equality(), total);
  }
  return total_of(root);
}

}  // namespace

void Expression::walk_symbols(void (*add)(void*, const Symbol&), void* set) const {
  walk_distinct_nodes(*this, [&](const Expression* e, std::vector<const Expression*>& stack) {
    switch (e->kind()) {
      case ExprKind::Symbol: add(set, e->symbol()); break;
      case ExprKind::Add:
      case ExprKind::Mul:
      case ExprKind::Pow:
      case ExprKind::Function: e->node()->children(stack); break;
      default: break;
    }
    return true;
  });
}

std::vector<Symbol> Expression::find_variables() const {
  std::unordered_set<Symbol, SymbolHash> seen;
  collect_symbols(seen);
  return {seen.begin(), seen.end()};
}

std::size_t Expression::count_variable_occurrences(const Symbol& variable) const {
  // Small trees are walked as they are; once the walk passes the budget it
  // starts over counting each distinct subtree once.
  constexpr std::size_t kStepsBeforeSharing = 4096;
  const auto children_of = [](const Expression& e, std::vector<const Expression*>& out) { e.node()->children(out); };
  std::size_t count = 0;
  std::size_t steps = 0;
  const bool walked = walk_tree(*this, [&](const Expression* e, std::vector<const Expression*>& stack) {
    if (++steps > kStepsBeforeSharing) return false;
    count += occurrences_at(*e, variable);
    if (counts_children(*e)) children_of(*e, stack);
    return true;
  });
  return walked ? count : count_by_distinct_subtrees(*this, variable, children_of);
}

bool Expression::has_noncommutative_part() const noexcept {
  if (is_symbol()) return symbol_type() != SymbolType::Scalar;
  return is_compound() && node_->noncommutative;
}

bool is_exact_for_order(const Expression& number) noexcept {
  return !number.is_float() && !(number.is_rational() && sgn(number.rational_value().get_den()) == 0);
}

bool compared_numbers_exact(const Expression& e) noexcept {
  if (e.is_number()) return is_exact_for_order(e);
  return !e.is_compound() || !e.node_for_equality()->inexact_compared_number;
}

bool may_reach_exact_number_call(const Expression& e) noexcept {
  return e.is_compound() && e.node_for_equality()->reaches_exact_number_call;
}

Commutativity Expression::commutativity() const noexcept {
  return has_noncommutative_part() ? Commutativity::Noncommutative : Commutativity::Commutative;
}

}  // namespace quorvane::core
