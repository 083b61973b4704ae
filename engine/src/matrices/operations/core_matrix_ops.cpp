/*
 * Adds, multiplies and scales symbolic matrices, trying the cheapest route first. add and multiply
 * check the shapes, then look for compact forms (zero, identity, diagonal, scalar) whose result
 * can be built without visiting every element pair. What remains must pass a work bound before any
 * dense result is computed. A product of remaining matrices goes to exact arithmetic, then to
 * doubles, and last to element-by-element simplification. Failures come back as domain errors, and
 * the operands are never modified.
 */
#include "core/matrix_arithmetic.hpp"

#include <optional>
#include <string>
#include <vector>

#include "matrices/matrix_size.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/operations/exact_number_product.hpp"
#include "matrices/operations/element_steps.hpp"
#include "simplify/complex/operations.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline core {

namespace {

using u64 = std::uint64_t;
using Rows = std::vector<std::vector<Expression>>;

// The offending expression in the error is a fixed placeholder call without arguments, so the
// shapes reach the user only through `reason`.
MathError incompatible(std::string operation, std::string reason) {
  return MathError::domain_error(std::move(operation), Expression::function("incompatible_matrices", {}),
                                 std::move(reason));
}

MathError too_large(std::string operation) {
  return incompatible(std::move(operation), "Matrix operation too large");
}

// a·b·c within the work bound, without overflow.
bool within_work(u64 a, u64 b, u64 c = 1) { return bounded_product({a, b, c}, kMaxMatrixArithmeticWork).has_value(); }

// Identity plus dense: one added to each diagonal entry present.
Matrix add_identity_to_dense(const MatrixData& dense, u64 identity_size) {
  MatrixData out = dense;
  const Expression one = Expression::integer(1);
  // Both bounds matter: the loop stops at the shorter of the row count and the identity's size,
  // and the inner test skips a row too short to have a diagonal entry. [[a, b], [c, d]] becomes
  // [[a + 1, b], [c, d + 1]].
  for (u64 i = 0; i < out.rows.size() && i < identity_size; ++i)
    if (i < out.rows[i].size()) {
      const Expression pair[] = {out.rows[i][i], one};
      out.rows[i][i] = simplify_addition(pair);
    }
  return Matrix(std::move(out));
}

// Maps the stored diagonal only, so it suits an f under which the zeros off the diagonal may stay
// implicit: adding an identity or multiplying by a scalar.
Matrix map_diagonal(const std::vector<Expression>& diagonal, const auto& f) {
  std::vector<Expression> out;
  out.reserve(diagonal.size());
  for (const Expression& d : diagonal) out.push_back(f(d));
  return Matrix(DiagonalMatrixData{std::move(out)});
}

// The sum where a compact form gives a shortcut, none where add has to go element by element. The
// caller must have compared the shapes: the zero cases return the other operand without looking at
// its size.
std::optional<Matrix> special_sum(const Matrix& l, const Matrix& r) {
  const auto* ld = l.get_if<MatrixData>();
  const auto* rd = r.get_if<MatrixData>();
  const auto* li = l.get_if<IdentityMatrixData>();
  const auto* ri = r.get_if<IdentityMatrixData>();
  const auto* lg = l.get_if<DiagonalMatrixData>();
  const auto* rg = r.get_if<DiagonalMatrixData>();
  const auto* ls = l.get_if<ScalarMatrixData>();
  const auto* rs = r.get_if<ScalarMatrixData>();
  const Expression one = Expression::integer(1);
  auto plus_one = [&](const Expression& d) { return simplified_sum(d, one); };

  // Tested ahead of the switch, so that zero plus a triangular, symmetric or permutation matrix
  // still returns that matrix as it is.
  if (l.form() == MatrixForm::Zero) return r;
  switch (r.form()) {
    case MatrixForm::UpperTriangular:
    case MatrixForm::LowerTriangular:
    case MatrixForm::Symmetric:
    case MatrixForm::Permutation: return std::nullopt;
    default: break;
  }
  if (rd && li) return add_identity_to_dense(*rd, li->size);
  if (ri && ld) return add_identity_to_dense(*ld, ri->size);
  if (ri && lg && lg->diagonal_elements.size() == ri->size) return map_diagonal(lg->diagonal_elements, plus_one);
  if (rg && li && rg->diagonal_elements.size() == li->size) return map_diagonal(rg->diagonal_elements, plus_one);
  if (r.form() == MatrixForm::Zero) return l;
  if (lg && rg && lg->diagonal_elements.size() == rg->diagonal_elements.size()) {
    std::vector<Expression> out;
    for (std::size_t k = 0; k < lg->diagonal_elements.size(); ++k)
      out.push_back(simplified_sum(lg->diagonal_elements[k], rg->diagonal_elements[k]));
    return Matrix(DiagonalMatrixData{std::move(out)});
  }
  if (ls && rs && ls->size == rs->size)
    return Matrix(ScalarMatrixData{ls->size, Expression::add(ls->scalar_value, rs->scalar_value).simplify()});
  return std::nullopt;
}

// Entry (i, j) is the sum over q of l(i, q)·r(q, j), for an m × k by k × p product. Each product
// is simplified first, then all k terms go into one addition, so that like terms from different q
// meet: the row [x, 2] times the column [3, x] adds 3·x and 2·x together.
Matrix symbolic_product(const Matrix& l, const Matrix& r, u64 m, u64 k, u64 p) {
  return dense_of_shape(m, p, [&](u64 i, u64 j) {
    std::vector<Expression> terms;
    terms.reserve(k);
    for (u64 q = 0; q < k; ++q) {
      const Expression pair[] = {l.get_element(i, q), r.get_element(q, j)};
      terms.push_back(simplify_multiplication(pair));
    }
    return simplify_addition(terms);
  });
}

}  // namespace

MathResult<Matrix> CoreMatrixOps::add(const Matrix& left, const Matrix& right) {
  const auto [lr, lc] = left.dimensions();
  const auto [rr, rc] = right.dimensions();
  if (lr != rr || lc != rc)
    return incompatible("matrix_addition", "Cannot add " + shape_text(lr, lc) + " matrix to " + shape_text(rr, rc) + " matrix");
  // Comes before the work bound, so a shortcut such as zero plus a matrix succeeds at sizes the
  // dense path refuses.
  if (std::optional<Matrix> special = special_sum(left, right)) return std::move(*special);
  if (!within_work(lr, lc)) return too_large("matrix_addition");
  return dense_of_shape(lr, lc, [&](u64 i, u64 j) { return simplified_sum(left.get_element(i, j), right.get_element(i, j)); })
      .optimize();
}

MathResult<Matrix> CoreMatrixOps::multiply(const Matrix& left, const Matrix& right) {
  const auto [r1, c1] = left.dimensions();
  const auto [r2, c2] = right.dimensions();
  if (c1 != r2)
    return incompatible("matrix_multiplication", "Cannot multiply " + shape_text(r1, c1) + " matrix by " +
                                                     shape_text(r2, c2) + " matrix (inner dimensions " +
                                                     std::to_string(c1) + " != " + std::to_string(r2) + ")");
  // The result takes the outer dimensions: a 2 × 3 zero matrix times a 3 × 4 matrix is a 2 × 4
  // zero matrix.
  if (left.form() == MatrixForm::Zero || right.form() == MatrixForm::Zero) return Matrix(ZeroMatrixData{r1, c2});
  if (left.form() == MatrixForm::Identity) return right;
  if (right.form() == MatrixForm::Identity) return left;
  const auto* lg = left.get_if<DiagonalMatrixData>();
  const auto* rg = right.get_if<DiagonalMatrixData>();
  if (lg && rg && lg->diagonal_elements.size() == rg->diagonal_elements.size()) {
    std::vector<Expression> out;
    for (std::size_t k = 0; k < lg->diagonal_elements.size(); ++k) {
      const Expression pair[] = {lg->diagonal_elements[k], rg->diagonal_elements[k]};
      out.push_back(simplify_multiplication(pair));
    }
    return Matrix(DiagonalMatrixData{std::move(out)});
  }
  const auto* ls = left.get_if<ScalarMatrixData>();
  const auto* rs = right.get_if<ScalarMatrixData>();
  if (ls && rs && ls->size == rs->size)
    return Matrix(ScalarMatrixData{ls->size, Expression::mul(ls->scalar_value, rs->scalar_value)});
  // The pairwise bounds cover the result and both operands, which r1·c1·c2 alone would not: with
  // c1 = 0 that product is 0, however many elements the r1 × c2 result has.
  if (!within_work(r1, c2) || !within_work(r1, c1) || !within_work(r2, c2) || !within_work(r1, c1, c2))
    return too_large("matrix_multiplication");
  if (ls) return scalar_multiply(right, ls->scalar_value);
  if (rs) return scalar_multiply(left, rs->scalar_value);
  // Must precede the conversion to doubles, which accepts any matrix of numbers and would round
  // exact ones. An empty optional means this route does not apply; a failure inside it is final
  // and is returned.
  if (std::optional<MathResult<Matrix>> exact = exact_number_product(left, right)) return std::move(*exact);
  // Both operands must convert; one symbolic element in either sends the whole product to
  // symbolic_product. An error from the numeric product is passed on rather than retried
  // symbolically.
  if (std::optional<NumericMatrix> a = NumericMatrix::try_from_matrix(left)) {
    if (std::optional<NumericMatrix> b = NumericMatrix::try_from_matrix(right)) {
      MathResult<NumericMatrix> product = a->multiply(*b);
      if (!product) return std::move(product).error();
      return product->to_matrix();
    }
  }
  return symbolic_product(left, right, r1, c1, c2);
}

// Compact forms stay compact: an identity becomes a scalar matrix holding `scalar`, a zero matrix
// is returned whatever the scalar is, and diagonal and scalar matrices multiply only their stored
// values.
Matrix scalar_multiply(const Matrix& m, const Expression& scalar) {
  if (const auto* i = m.get_if<IdentityMatrixData>()) return Matrix(ScalarMatrixData{i->size, scalar});
  if (m.form() == MatrixForm::Zero) return m;
  if (const auto* g = m.get_if<DiagonalMatrixData>())
    return map_diagonal(g->diagonal_elements, [&](const Expression& d) { return simplified_product(scalar, d); });
  if (const auto* s = m.get_if<ScalarMatrixData>())
    return Matrix(ScalarMatrixData{s->size, simplified_product(scalar, s->scalar_value)});
  const auto [rows, cols] = m.dimensions();
  if (!within_work(rows, cols)) return m;
  return dense_of_shape(rows, cols, [&](u64 i, u64 j) { return simplified_product(scalar, m.get_element(i, j)); })
      .optimize();
}

}  // namespace quorvane::core
