/*
 * Evaluates a polynomial from the expressions stored in its record. The starting members are
 * computed first; each step then substitutes the step number and x into alpha, beta and gamma,
 * converts them to doubles and combines them with the last two values. The first evaluation that
 * fails ends the run, and its error is returned.
 */
#include "functions/polynomials/recurrence_evaluation.hpp"

#include <optional>
#include <string_view>

#include "core/evaluation/exact.hpp"
#include "core/evaluation/substitution.hpp"
#include "functions/polynomials/orthogonal_coefficients.hpp"

namespace quorvane::inline functions::orthogonal {

namespace {

// The coefficient calls of the Legendre and Laguerre records, which no
// evaluator knows, at step k.
std::optional<double> named_coefficient(std::string_view name, double k) {
  if (name == "legendre_alpha" || name == "laguerre_beta") return (2 * k + 1) / (k + 1);
  // Negative because evaluate_recurrence adds the gamma term; at k = 1 this is -0.5.
  if (name == "legendre_gamma" || name == "laguerre_gamma") return -k / (k + 1);
  if (name == "laguerre_alpha") return -1 / (k + 1);
  return std::nullopt;
}

}  // namespace

MathResult<double> eval_expr_at_x_internal(const Expression& e, double x) {
  return evaluate_to_f64(substitute(e, VariableMap{{"x", Expression::floating(x)}}));
}

MathResult<double> eval_coeff_at_n_internal(const Expression& e, std::uint64_t k, double x) {
  auto value = evaluate_to_f64(substitute(e, VariableMap{{"n", degree_expression(k)}, {"x", Expression::floating(x)}}));
  // The named values are a fallback for function calls that fail to evaluate; an unknown name
  // keeps the original error.
  if (value || !e.is_function()) return value;
  if (auto known = named_coefficient(e.function_name(), static_cast<double>(k))) return *known;
  return value;
}

MathResult<double> evaluate_recurrence(const PolynomialProperties& properties, std::uint64_t n, double x) {
  if (n > kMaxRecordRecurrenceDegree) return MathError::max_iterations_reached(kMaxRecordRecurrenceDegree);
  const ThreeTermRecurrence& r = properties.recurrence;
  auto first = eval_expr_at_x_internal(r.p0, x);
  // For n = 0 the record's p1 is not evaluated, so an error in it does not surface.
  if (n == 0 || !first) return first;
  auto second = eval_expr_at_x_internal(r.p1, x);
  if (n == 1 || !second) return second;
  double previous = *first;
  double current = *second;
  for (std::uint64_t k = 1; k < n; ++k) {
    auto alpha = eval_coeff_at_n_internal(r.alpha, k, x);
    if (!alpha) return alpha;
    auto beta = eval_coeff_at_n_internal(r.beta, k, x);
    if (!beta) return beta;
    auto gamma = eval_coeff_at_n_internal(r.gamma, k, x);
    if (!gamma) return gamma;
    // With alpha 1.5, beta 0, gamma -0.5, x = 0.5 and members 1 and 0.5, this gives -0.5 + 0.375 =
    // -0.125.
    const double next = *gamma * previous + (*alpha * x + *beta) * current;
    previous = current;
    current = next;
  }
  return current;
}

}  // namespace quorvane::functions::orthogonal
