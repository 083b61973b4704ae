/*
 * Describes a function by an optional definition, a list of tagged properties and an optional
 * domain. FunctionProperties can hold this record, but answers false for its derivative and
 * antiderivative and 0 for its special values.
 */
#pragma once
#include <optional>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "functions/properties/domain.hpp"

namespace quorvane::inline functions {

namespace user_property {
struct Continuous {};
struct Differentiable {};
struct Periodic {
  Expression period;
};
struct Even {};
struct Odd {};
}  // namespace user_property

using UserProperty = std::variant<user_property::Continuous, user_property::Differentiable, user_property::Periodic,
                                  user_property::Even, user_property::Odd>;

// What a user states about a function of their own.
struct UserProperties {
  std::optional<Expression> definition;
  std::vector<UserProperty> properties;
  std::unordered_map<Symbol, Expression, SymbolHash> symbol_map;
  std::optional<Domain> domain;
  // A view that does not own its characters, so the text must outlive this record and its copies.
  std::optional<std::string_view> wolfram_name;
};

}  // namespace quorvane::functions
