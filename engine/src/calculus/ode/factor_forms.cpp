#include "calculus/ode/factor_forms.hpp"

#include <optional>
#include "calculus/named_call.hpp"
#include "simplify/powers.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline calculus::ode {

namespace {

// The exponential factors of exp(u + v) or c^(u + v); none for any other
// factor.
std::optional<std::vector<Expression>> split_exponential(const Expression& f) {
  if (f.is_function("exp") && f.function_args().size() == 1 && f.function_args()[0].is_add()) {
    std::vector<Expression> out;
    for (const Expression& term : f.function_args()[0].operands())
      out.push_back(named_call("exp", {term}).simplify());
    return out;
  }
  if (f.is_pow() && f.exponent().is_add() && (f.base().is(ExprKind::Constant) || f.base().is_number())) {
    std::vector<Expression> out;
    for (const Expression& term : f.exponent().operands()) out.push_back(simplify_power(f.base(), term));
    return out;
  }
  return std::nullopt;
}

// The factors of (a·b)^n as a^n, b^n for an integer n, the base a product
// or an exponential that splits; none otherwise.
std::optional<std::vector<Expression>> split_power_of_product(const Expression& f) {
  if (!f.is_pow() || !f.exponent().is_integer()) return std::nullopt;
  std::optional<std::vector<Expression>> base_factors;
  if (f.base().is_mul())
    base_factors = flat_factors(f.base());
  else
    base_factors = split_exponential(f.base());
  if (!base_factors) return std::nullopt;
  std::vector<Expression> out;
  for (const Expression& factor : *base_factors) out.push_back(simplify_power(factor, f.exponent()));
  return out;
}

}  // namespace

std::vector<Expression> split_factors(const Expression& f) {
  std::vector<Expression> out;
  // Each split makes strictly smaller factors, so the loop ends.
  std::vector<Expression> pending = flat_factors(f);
  while (!pending.empty()) {
    Expression factor = std::move(pending.back());
    pending.pop_back();
    std::optional<std::vector<Expression>> parts = split_power_of_product(factor);
    if (!parts) parts = split_exponential(factor);
    if (!parts) {
      out.push_back(std::move(factor));
      continue;
    }
    for (const Expression& part : *parts)
      for (Expression& inner : flat_factors(part)) pending.push_back(std::move(inner));
  }
  return out;
}

}  // namespace quorvane::calculus::ode
