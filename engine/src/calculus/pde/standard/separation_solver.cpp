/*
 * Recognises a model equation by writing both equations as maps from derivative orders to
 * coefficients and comparing them up to one common factor.
 */
#include "calculus/pde/standard/separation_solver.hpp"

#include "calculus/pde/derivative_combination.hpp"

namespace quorvane::inline calculus {

bool reads_as_model(const Pde& pde, std::span<const ModelTerm> model) {
  auto read = read_derivative_combination(pde);
  // An equation that does not read as such a combination counts as no match.
  if (!read) return false;
  DerivativeCombination expected;
  for (const ModelTerm& term : model) {
    expected.terms.emplace(DerivativeOrders{term.first_order, term.second_order}, Expression::integer(term.coefficient));
  }
  return read->is_multiple_of(expected);
}

}  // namespace quorvane::calculus
