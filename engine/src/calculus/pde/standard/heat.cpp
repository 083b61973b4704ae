/*
 * Builds a series with the terms A_k·sin(λ^(1/2)·x)·exp(−λ·alpha·t), where alpha is fixed at 1.
 * sum_integer_modes calls the lambda with k and λ, and its sum and eigenvalues go into the result
 * beside the coefficients.
 */
#include "calculus/named_call.hpp"
#include "calculus/pde/fourier.hpp"
#include "calculus/pde/standard/integer_modes.hpp"
#include "calculus/pde/standard/models.hpp"

namespace quorvane::inline calculus {

PDESolution HeatModel::build(const Expression& x, const Expression& t, std::uint64_t n) {
  const Expression alpha = Expression::integer(1);
  const Expression half = Expression::rational(1, 2);
  const std::vector<Expression> coefficients = fourier::create_symbolic_coefficients("A", n);
  auto series = sum_integer_modes(n, [&](std::uint64_t k, const Expression& lambda) {
    Expression space = Expression::mul({Expression::pow(lambda, half), x});
    Expression decay = Expression::mul({Expression::integer(-1), lambda, alpha, t});
    // k counts from 1 and the list from 0, so term 1 takes coefficients[0], which is A_1.
    return Expression::mul({coefficients[k - 1], named_call("sin", {std::move(space)}),
                            named_call("exp", {std::move(decay)})});
  });
  return PDESolution::heat(series.solution, alpha, series.eigenvalues, coefficients);
}

}  // namespace quorvane::calculus
