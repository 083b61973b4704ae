/*
 * Tests products by shape alone, without simplifying or reordering, so the position of each factor
 * matters.
 */
#include "core/smart_display.hpp"

namespace quorvane {

namespace {

bool is_number_minus_one(const Expression& e) noexcept { return e.is_number() && e.number().is_negative_one(); }

}  // namespace

const Expression* SmartDisplayFormatter::extract_negated_expression(const Expression& e) noexcept {
  if (!e.is_mul()) return nullptr;
  const auto factors = e.operands();
  if (factors.size() != 2 || !is_number_minus_one(factors[0])) return nullptr;
  return &factors[1];
}

// The first factor may be anything: -1 times a power with exponent -1 passes this test and the
// negation test too.
bool SmartDisplayFormatter::is_division_expression(const Expression& e) noexcept {
  if (!e.is_mul()) return false;
  const auto factors = e.operands();
  return factors.size() == 2 && factors[1].is_pow() && is_number_minus_one(factors[1].exponent());
}

}  // namespace quorvane
