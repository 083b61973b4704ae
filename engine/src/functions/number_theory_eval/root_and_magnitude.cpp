/*
 * Takes roots and absolute values of expressions by their outer form: number, power, call or
 * product. What cannot be taken out is wrapped in an unevaluated sqrt or abs call. The operands
 * are not simplified recursively, so callers get one level of rewriting.
 */
#include "functions/number_theory_eval/root_and_magnitude.hpp"

#include <optional>
#include <vector>

#include "functions/elementary/sqrt.hpp"
#include "functions/evaluators.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
Expression raw_abs(const Expression& e) { return unevaluated("abs", e); }
Expression raw_sqrt(const Expression& e) { return unevaluated("sqrt", e); }

// The root of base^k for an even k: |base| for k = 2, and otherwise |base|^(k/2)
// when k/2 is odd (the root of a square is never negative), base^(k/2) when
// k/2 is even. None for an odd k.
std::optional<Expression> root_of_even_power(const Expression& power) {
  const std::int64_t k = power.exponent().integer_value();
  if (k % 2 != 0) return std::nullopt;
  const std::int64_t half = k / 2;
  if (half == 1) return raw_abs(power.base());
  // The remainder of a negative odd half is -1, hence the test against 0: k = -6 gives half = -3
  // and |base|^(-3).
  if (half % 2 != 0) return Expression::pow(raw_abs(power.base()), Expression::integer(half));
  return Expression::pow(power.base(), Expression::integer(half));
}

// Must hold before root_of_even_power is called, which reads the exponent as an integer without
// checking.
bool has_integer_exponent(const Expression& e) { return e.is_pow() && e.exponent().is_integer(); }
}  // namespace

Expression simplify_sqrt(const Expression& e) {
  if (e.is_number()) return evaluate_sqrt_number(e.number());
  if (has_integer_exponent(e)) {
    if (auto root = root_of_even_power(e)) return *root;
    // An odd power stays whole: y^3 gives sqrt(y^3), not abs(y)·sqrt(y).
    return raw_sqrt(e);
  }
  if (e.is_function("sqrt") && e.function_args().size() == 1) return raw_sqrt(e.function_args()[0]);
  if (!e.is_mul()) return raw_sqrt(e);

  // With 4·x^2·y, the root 2 and abs(x) go outside and y stays inside, giving 2·abs(x)·sqrt(y).
  std::vector<Expression> outside, inside;
  for (const Expression& factor : e.operands()) {
    if (factor.is_number()) {
      Expression root = evaluate_sqrt_number(factor.number());
      // If the root is not a plain number it is dropped, and the original factor stays under the
      // common root.
      if (root.is_number()) {
        outside.push_back(std::move(root));
      } else {
        inside.push_back(factor);
      }
    } else if (has_integer_exponent(factor)) {
      if (auto root = root_of_even_power(factor)) {
        outside.push_back(std::move(*root));
      } else {
        inside.push_back(factor);
      }
    } else {
      inside.push_back(factor);
    }
  }
  if (outside.empty()) {
    return raw_sqrt(Expression::mul(std::vector<Expression>(e.operands().begin(), e.operands().end())));
  }
  if (inside.empty()) return Expression::mul(std::move(outside));
  outside.push_back(raw_sqrt(Expression::mul(std::move(inside))));
  return Expression::mul(std::move(outside));
}

Expression simplify_abs(const Expression& e) {
  if (e.is_number()) return abs(e);
  if (e.is_mul()) {
    const auto factors = e.operands();
    // Matches just -1 in front of a single factor; longer products take the loop below, which
    // wraps each factor in its own abs.
    if (factors.size() == 2 && factors[0].is_integer(-1)) return raw_abs(factors[1]);
    std::vector<Expression> magnitudes;
    magnitudes.reserve(factors.size());
    for (const Expression& f : factors) magnitudes.push_back(raw_abs(f));
    return Expression::mul(std::move(magnitudes));
  }
  // A real square is never negative, so it needs no abs.
  if (e.is_pow() && e.exponent().is_integer(2)) return Expression::pow(e.base(), e.exponent());
  if (e.is_function("abs") && e.function_args().size() == 1) return raw_abs(e.function_args()[0]);
  return raw_abs(e);
}

bool is_one(const Expression& e) { return e.is_number() && e.number().is_one(); }

}  // namespace quorvane::functions::evaluators
