#pragma once
#include "core/expression.hpp"

namespace quorvane {

// Recognises the two shapes that the display text renders specially: a
// negated term (-1 times something) and a quotient (something times a
// power with exponent -1).
struct SmartDisplayFormatter {
  // The second factor of a two-factor product whose first factor is a
  // number equal to -1; null for anything else.
  static const Expression* extract_negated_expression(const Expression& e) noexcept;
  static bool is_negated_expression(const Expression& e) noexcept { return extract_negated_expression(e) != nullptr; }
  // A two-factor product whose second factor is a power with a number
  // exponent equal to -1.
  static bool is_division_expression(const Expression& e) noexcept;
};

}  // namespace quorvane
