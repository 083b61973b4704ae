/*
 * Answers queries about one function by visiting the variant in record_, so each kind of record
 * supplies its own answer. Presence flags and counts are read from the record or fixed for its
 * kind, while get_derivative_expression builds a new expression and does so only for elementary
 * records.
 */
#include "functions/properties/function_properties.hpp"

#include "core/overloaded.hpp"

namespace quorvane::inline functions {

// For an elementary record this reports that a rule of whatever kind is stored. A Formula,
// Implicit or Unknown rule therefore gives true here, yet get_derivative_expression returns
// nullopt for it.
bool FunctionProperties::has_derivative() const noexcept {
  return std::visit(Overloaded{
                        [](const ElementaryProperties& r) { return r.derivative_rule.has_value(); },
                        [](const SpecialProperties& r) { return r.has_derivative; },
                        [](const PolynomialProperties&) { return true; },
                        [](const UserProperties&) { return false; },
                    },
                    record_);
}

bool FunctionProperties::has_antiderivative() const noexcept {
  return std::visit(Overloaded{
                        [](const ElementaryProperties& r) { return r.antiderivative_rule.has_value(); },
                        [](const SpecialProperties& r) { return r.has_antiderivative; },
                        [](const PolynomialProperties&) { return true; },
                        [](const UserProperties&) { return false; },
                    },
                    record_);
}

// User records have no special_values field, so they need their own overload; being a non-template
// exact match, it wins over the generic lambda.
std::size_t FunctionProperties::special_value_count() const noexcept {
  return std::visit(Overloaded{
                        [](const UserProperties&) -> std::size_t { return 0; },
                        [](const auto& r) -> std::size_t { return r.special_values.size(); },
                    },
                    record_);
}

std::optional<std::string> FunctionProperties::wolfram_name() const {
  const std::optional<std::string_view> name = std::visit([](const auto& r) { return r.wolfram_name; }, record_);
  if (!name) return std::nullopt;
  return std::string(*name);
}

std::optional<Expression> FunctionProperties::get_derivative_expression(const Expression& argument) const {
  const ElementaryProperties* record = elementary();
  if (record == nullptr || !record->derivative_rule) return std::nullopt;
  const DerivativeRuleType& rule = record->derivative_rule->rule_type;
  if (const auto* simple = std::get_if<derivative_kind::Simple>(&rule)) {
    // A Simple rule naming "cos" turns the argument u into cos(u); no factor for the derivative of
    // u is added.
    return Expression::function(simple->function_name, {argument});
  }
  if (const auto* custom = std::get_if<derivative_kind::Custom>(&rule)) return (*custom->builder)(argument);
  return std::nullopt;
}

}  // namespace quorvane::functions
