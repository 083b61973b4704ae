#include "matrices/decomposition/cholesky.hpp"

#include "matrices/matrix_bounds.hpp"
#include "matrices/exact_square_root.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane {

namespace {

using u64 = std::uint64_t;

// A pivot that rules out a real factor: a number that is not positive.
bool refused_pivot(const Expression& e) { return e.is_number() && !(e.number().to_float() > 0.0); }

// Σ L(i, k)·L(j, k) over k < limit, folded term by term.
Expression row_product(const std::vector<std::vector<Expression>>& l, u64 i, u64 j, u64 limit) {
  Expression s = Expression::integer(0);
  for (u64 k = 0; k < limit; ++k) {
    const Expression pair[] = {l[i][k], l[j][k]};
    const Expression terms[] = {s, simplify_multiplication(pair)};
    s = simplify_addition(terms).simplify();
  }
  return s;
}

std::optional<CholeskyDecomposition> general_cholesky(const Matrix& a, u64 n) {
  std::vector<std::vector<Expression>> l(n, std::vector<Expression>(n, Expression::integer(0)));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j <= i; ++j) {
      const Expression s = row_product(l, i, j, j);
      const Expression terms[] = {a.get_element(i, j), Expression::neg(s)};
      const Expression difference = simplify_addition(terms).simplify();
      if (i == j) {
        if (refused_pivot(difference)) return std::nullopt;
        l[i][i] = square_root(difference);
      } else {
        const Expression pair[] = {difference, Expression::reciprocal(l[j][j])};
        l[i][j] = simplify_multiplication(pair).simplify();
      }
    }
  return CholeskyDecomposition{Matrix::dense(std::move(l)).optimize()};
}

}  // namespace

std::optional<CholeskyDecomposition> cholesky_decomposition(const Matrix& a) {
  switch (a.form()) {
    case MatrixForm::Identity: return CholeskyDecomposition{a};
    case MatrixForm::Diagonal: {
      std::vector<Expression> roots;
      for (const Expression& d : a.get_if<DiagonalMatrixData>()->diagonal_elements) {
        if (refused_pivot(d)) return std::nullopt;
        roots.push_back(square_root(d));
      }
      return CholeskyDecomposition{Matrix(DiagonalMatrixData{std::move(roots)}).optimize()};
    }
    case MatrixForm::Scalar: {
      const auto& s = *a.get_if<ScalarMatrixData>();
      if (refused_pivot(s.scalar_value)) return std::nullopt;
      return CholeskyDecomposition{Matrix(ScalarMatrixData{s.size, square_root(s.scalar_value)})};
    }
    case MatrixForm::Symmetric: break;
    default: return std::nullopt;  // a zero form has zero pivots
  }
  if (!bounded_entry_kind(a)) return std::nullopt;
  return general_cholesky(a, a.dimensions().first);
}

bool is_positive_definite_cholesky(const Matrix& a) { return cholesky_decomposition(a).has_value(); }

}  // namespace quorvane
