#pragma once
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline formatter {

// The two expression shapes every formatter treats specially.
struct SmartDisplayFormatter {
  // A product of exactly two factors whose first is a number equal to -1.
  static bool is_negated_expression(const Expression& e) noexcept;
  // The second factor of a negated expression.
  static std::optional<Expression> extract_negated_expression(const Expression& e);
  // A product of exactly two factors whose second is a power with a number
  // exponent equal to -1 (a division).
  static bool is_division_expression(const Expression& e) noexcept;
};

}  // namespace quorvane::formatter
