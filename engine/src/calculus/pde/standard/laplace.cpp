/*
 * Turns a term count n into the Laplace solution record: n symbolic coefficients, n eigenvalues in
 * step with them, and a solution expression made from index 0 of both lists.
 */
#include "calculus/pde/standard/models.hpp"

#include "calculus/named_call.hpp"
#include "calculus/pde/fourier.hpp"

namespace quorvane::inline calculus {

PDESolution LaplaceModel::build(const Expression& x, const Expression& y, std::uint64_t n) {
  // The side of the square enters through its inverse.
  const Expression inverse_side = Expression::pow(Expression::integer(1), Expression::integer(-1));
  std::vector<Expression> coefficients = fourier::create_symbolic_coefficients("C", n);
  std::vector<Expression> eigenvalues;
  eigenvalues.reserve(n);
  for (std::uint64_t k = 1; k <= n; ++k) {
    eigenvalues.push_back(
        Expression::mul({Expression::integer(static_cast<std::int64_t>(k)), Expression::pi(), inverse_side}));
  }
  Expression solution;
  // With n = 0 there is no index 0 to read, so solution stays default-constructed. For n = 1 or n
  // = 50 the expression is the same; only the lists grow.
  if (n > 0) {
    const Expression& lambda = eigenvalues[0];
    solution = Expression::mul({coefficients[0], named_call("sin", {Expression::mul({lambda, x})}),
                                named_call("sinh", {Expression::mul({lambda, y})})});
  }
  return PDESolution::laplace(solution, eigenvalues, coefficients);
}

}  // namespace quorvane::calculus
