#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "functions/properties/elementary_properties.hpp"
#include "functions/properties/polynomial_properties.hpp"
#include "functions/properties/special_properties.hpp"
#include "functions/properties/user_properties.hpp"

namespace quorvane::inline functions {

enum class FunctionFamily : std::uint8_t { Elementary, Special, Polynomial, User };

// What the engine knows about one named function. A plain value: copies are
// deep, except that rule builders are shared (they are immutable).
class FunctionProperties {
 public:
  using Record = std::variant<ElementaryProperties, SpecialProperties, PolynomialProperties, UserProperties>;

  FunctionProperties(ElementaryProperties record) : record_(std::move(record)) {}
  FunctionProperties(SpecialProperties record) : record_(std::move(record)) {}
  FunctionProperties(PolynomialProperties record) : record_(std::move(record)) {}
  FunctionProperties(UserProperties record) : record_(std::move(record)) {}

  FunctionFamily family() const noexcept { return static_cast<FunctionFamily>(record_.index()); }
  bool has_derivative() const noexcept;
  bool has_antiderivative() const noexcept;
  std::size_t special_value_count() const noexcept;
  // A fresh copy of the Wolfram Language head, if any.
  std::optional<std::string> wolfram_name() const;
  // The derivative of f(argument) with respect to the argument itself, for
  // elementary records with a Simple or Custom rule.
  std::optional<Expression> get_derivative_expression(const Expression& argument) const;

  const Record& record() const noexcept { return record_; }
  const ElementaryProperties* elementary() const noexcept { return std::get_if<ElementaryProperties>(&record_); }
  const SpecialProperties* special() const noexcept { return std::get_if<SpecialProperties>(&record_); }
  const PolynomialProperties* polynomial() const noexcept { return std::get_if<PolynomialProperties>(&record_); }
  const UserProperties* user() const noexcept { return std::get_if<UserProperties>(&record_); }

 private:
  Record record_;
};

}  // namespace quorvane::functions
