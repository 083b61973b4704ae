#include "matrices/count_expression.hpp"
#include "core/matrix.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// How many diagonal positions can hold a stored element: a packed list
// places (k, k) at an index of at least k, so positions from its length on
// read as zero and add nothing.
u64 stored_diagonal_length(const Matrix& m) {
  const u64 rows = m.dimensions().first;
  if (const auto* u = m.get_if<UpperTriangularMatrixData>()) return std::min<u64>(rows, u->elements.size());
  if (const auto* l = m.get_if<LowerTriangularMatrixData>()) return std::min<u64>(rows, l->elements.size());
  if (const auto* s = m.get_if<SymmetricMatrixData>()) return std::min<u64>(rows, s->elements.size());
  return rows;
}

}  // namespace

}  // namespace quorvane::matrices

// Members of Matrix, declared with the value type in core.
namespace quorvane::inline core {

Expression Matrix::trace() const {
  if (const auto* i = get_if<IdentityMatrixData>()) return count_expression(i->size);
  if (form() == MatrixForm::Zero) return Expression::integer(0);
  if (const auto* g = get_if<DiagonalMatrixData>()) return simplify_addition(g->diagonal_elements).simplify();
  if (const auto* s = get_if<ScalarMatrixData>()) {
    const Expression pair[] = {count_expression(s->size), s->scalar_value};
    return simplify_multiplication(pair).simplify();
  }
  const u64 m = stored_diagonal_length(*this);
  if (m == 0) return Expression::integer(0);
  std::vector<Expression> diagonal;
  diagonal.reserve(m);
  for (u64 k = 0; k < m; ++k) diagonal.push_back(get_element(k, k));
  return simplify_addition(diagonal).simplify();
}

}  // namespace quorvane::core
