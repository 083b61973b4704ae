/*
 * Turns relation types and limit directions into fixed names, and finds the variable of whichever
 * calculus form is held.
 */
#include "core/expression_data.hpp"

namespace quorvane::inline core {

std::string_view relation_type_name(RelationType type) noexcept {
  switch (type) {
    case RelationType::Equal: return "Equal";
    case RelationType::NotEqual: return "NotEqual";
    case RelationType::Less: return "Less";
    case RelationType::LessEqual: return "LessEqual";
    case RelationType::Greater: return "Greater";
    case RelationType::GreaterEqual: return "GreaterEqual";
    case RelationType::Approximate: return "Approximate";
    case RelationType::Similar: return "Similar";
    case RelationType::Proportional: return "Proportional";
    case RelationType::Congruent: return "Congruent";
  }
  // Reached only by a value that is no enumerator, such as one cast from a larger integer.
  return "Equal";
}

std::string_view limit_direction_name(LimitDirection direction) noexcept {
  switch (direction) {
    case LimitDirection::Both: return "Both";
    case LimitDirection::Left: return "Left";
    case LimitDirection::Right: return "Right";
  }
  return "Both";
}

const Symbol& CalculusData::variable() const noexcept {
  // The spelled-out return type matters: plain deduction would copy the Symbol and return a
  // reference to a dead temporary.
  return std::visit([](const auto& f) -> const Symbol& { return f.variable; }, form_);
}

}  // namespace quorvane::core
