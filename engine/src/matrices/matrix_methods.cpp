/*
 * Builds the inverse or transpose of an expression by its shape. Matrix nodes are computed at
 * once, products of matrix factors are reversed with the operation applied to each factor, and
 * whatever fits no rule is wrapped in a named call. Only transpose splits sums, as the inverse of
 * a sum is in general not the sum of the inverses.
 */
#include "matrices/matrix_methods.hpp"

#include <algorithm>
#include <vector>

#include "core/deep_walk.hpp"
#include "core/matrix.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

bool is_matrix_factor(const Expression& e) {
  return e.is(ExprKind::Matrix) || (e.is_symbol() && e.symbol_type() == SymbolType::Matrix);
}

bool is_product_of_matrix_factors(const Expression& e) {
  // One scalar factor is enough to fail this test, so 2·A·B ends up as a call and is not reversed.
  return e.is_mul() && e.operands().size() >= 2 && std::ranges::all_of(e.operands(), is_matrix_factor);
}

// The canonical product of op(f) over the factors, last factor first.
template <class Op>
Expression reversed_product(const Expression& product, Op op) {
  std::vector<Expression> factors;
  factors.reserve(product.operands().size());
  for (auto it = product.operands().rbegin(); it != product.operands().rend(); ++it) factors.push_back(op(*it));
  return simplify_multiplication(factors);
}

Expression transpose_in_place(const Expression& e) {
  if (e.is_number() || e.is_constant()) return e;
  if (e.is(ExprKind::Matrix)) return Expression::matrix(e.matrix_data().transpose());
  if (e.is_add()) {
    std::vector<Expression> terms;
    terms.reserve(e.operands().size());
    for (const Expression& term : e.operands()) terms.push_back(transpose_in_place(term));
    return simplify_addition(terms);
  }
  if (is_product_of_matrix_factors(e)) return reversed_product(e, transpose_in_place);
  return Expression::function("transpose", {e});
}

}  // namespace

Expression inverse(const Expression& e) {
  if (e.is_number()) return Expression::reciprocal(e);
  if (e.is(ExprKind::Matrix)) return Expression::matrix(e.matrix_data().inverse());
  if (is_product_of_matrix_factors(e)) return reversed_product(e, [](const Expression& f) { return inverse(f); });
  return Expression::function("inverse", {e});
}

Expression transpose(const Expression& e) {
  // A sum nested in a sum recurses once per level, while inverse goes no deeper than the factors
  // of one product.
  return walk_on_fitting_stack(e, [&] { return transpose_in_place(e); });
}

}  // namespace quorvane::matrices
