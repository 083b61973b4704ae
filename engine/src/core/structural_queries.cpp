// Structural questions about an expression: its variables, how often a
// variable occurs, and whether its factors may be reordered. The walks use
// explicit stacks, so any depth is safe.
#include <algorithm>
#include <unordered_set>

#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "core/nodes.hpp"
#include "core/tree_walk.hpp"
#include "matrices/unified/matrix.hpp"

namespace quorvane {

namespace {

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
      for (std::size_t j = 0; j < cols && j < row.size(); ++j) total += count(row[j]);
  } else if (const auto* g = m.get_if<DiagonalMatrixData>()) {
    for (const auto& e : g->diagonal_elements) total += count(e);
  } else if (const auto* s = m.get_if<ScalarMatrixData>()) {
    total = count(s->scalar_value) * s->size;
  } else if (const auto* u = m.get_if<UpperTriangularMatrixData>()) {
    for (std::uint64_t k = 0; k < packed_length(u->size, u->elements.size()); ++k) total += count(u->elements[k]);
  } else if (const auto* l = m.get_if<LowerTriangularMatrixData>()) {
    for (std::uint64_t k = 0; k < packed_length(l->size, l->elements.size()); ++k) total += count(l->elements[k]);
  } else if (const auto* y = m.get_if<SymmetricMatrixData>()) {
    // Off-diagonal entries are read twice, at (i, j) and (j, i). Row i of
    // the packed triangle starts with its diagonal entry.
    std::uint64_t row_start = 0, row = 0;
    for (std::uint64_t k = 0; k < packed_length(y->size, y->elements.size()); ++k) {
      if (k == row_start + (y->size - row)) {
        row_start = k;
        ++row;
      }
      total += count(y->elements[k]) * (k == row_start ? 1 : 2);
    }
  }
  return total;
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
  std::size_t count = 0;
  walk_tree(*this, [&](const Expression* e, std::vector<const Expression*>& stack) {
    switch (e->kind()) {
      case ExprKind::Number:
      case ExprKind::Constant: break;
      case ExprKind::Symbol: count += e->symbol() == variable; break;
      case ExprKind::Calculus:
        count += e->calculus_data().variable() == variable;
        e->node()->children(stack);
        break;
      case ExprKind::Matrix: count += count_in_matrix(e->matrix_data(), variable); break;
      default: e->node()->children(stack); break;
    }
    return true;
  });
  return count;
}

bool Expression::has_noncommutative_part() const noexcept {
  if (is_symbol()) return symbol_type() != SymbolType::Scalar;
  return is_compound() && node_->noncommutative;
}

Commutativity Expression::commutativity() const noexcept {
  return has_noncommutative_part() ? Commutativity::Noncommutative : Commutativity::Commutative;
}

}  // namespace quorvane
