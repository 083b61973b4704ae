/*
 * Recognises two-factor products that stand for a negation or a division by looking at factor
 * positions, without reordering or simplifying anything.
 */
#include "formatter/smart_display_formatter.hpp"

namespace quorvane::inline formatter {

namespace {

bool is_negative_one(const Expression& e) noexcept { return e.is_number() && e.number().is_negative_one(); }

}  // namespace

bool SmartDisplayFormatter::is_negated_expression(const Expression& e) noexcept {
  return e.is_mul() && e.operands().size() == 2 && is_negative_one(e.operands()[0]);
}

std::optional<Expression> SmartDisplayFormatter::extract_negated_expression(const Expression& e) {
  if (!is_negated_expression(e)) return std::nullopt;
  return e.operands()[1];
}

bool SmartDisplayFormatter::is_division_expression(const Expression& e) noexcept {
  if (!e.is_mul() || e.operands().size() != 2) return false;
  // Position matters: x * y^-1 matches, y^-1 * x does not. The size test above keeps this index in
  // range.
  const Expression& second = e.operands()[1];
  return second.is_pow() && is_negative_one(second.exponent());
}

}  // namespace quorvane::formatter
