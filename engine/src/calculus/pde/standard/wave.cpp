/*
 * Builds the wave series from two coefficient families, A for the cosines and B for the sines,
 * letting sum_integer_modes drive the modes and handing solution, speed, eigenvalues and
 * coefficients to the PDESolution.
 */
#include "calculus/named_call.hpp"
#include "calculus/pde/fourier.hpp"
#include "calculus/pde/standard/integer_modes.hpp"
#include "calculus/pde/standard/models.hpp"

namespace quorvane::inline calculus {

PDESolution WaveModel::build(const Expression& x, const Expression& t, std::uint64_t n) {
  const Expression speed = Expression::integer(1);
  std::vector<Expression> coefficients = fourier::create_symbolic_coefficients("A", n);
  const std::vector<Expression> sine_coefficients = fourier::create_symbolic_coefficients("B", n);
  auto series = sum_integer_modes(n, [&](std::uint64_t k, const Expression& lambda) {
    Expression omega = Expression::mul({lambda, speed, t});
    // Modes count from 1 and the lists from 0, hence k - 1.
    Expression time_part = Expression::add({Expression::mul({coefficients[k - 1], named_call("cos", {omega})}),
                                            Expression::mul({sine_coefficients[k - 1], named_call("sin", {omega})})});
    Expression space_part = named_call("sin", {Expression::mul({lambda, x})});
    return Expression::mul({std::move(time_part), std::move(space_part)});
  });
  // The record takes one list, all A before all B: with n = 3, A_2 sits at index 1 and B_2 at
  // index 4.
  coefficients.insert(coefficients.end(), sine_coefficients.begin(), sine_coefficients.end());
  return PDESolution::wave(series.solution, speed, series.eigenvalues, coefficients);
}

}  // namespace quorvane::calculus
