#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "core/expression.hpp"

namespace quorvane::inline functions {

// Builds the derivative of f(u) with respect to u from the argument u; the
// caller applies the chain rule.
using DerivativeBuilder = std::function<Expression(const Expression& argument)>;

namespace derivative_kind {
// The derivative is the named function applied to the same argument.
struct Simple {
  std::string function_name;
};
// The derivative comes from a shared, stateless builder.
struct Custom {
  std::shared_ptr<const DerivativeBuilder> builder;
};
// A derivative described only by a formula text.
struct Formula {
  std::string text;
};
struct Implicit {};
struct Unknown {};
}  // namespace derivative_kind

using DerivativeRuleType = std::variant<derivative_kind::Simple, derivative_kind::Custom, derivative_kind::Formula,
                                        derivative_kind::Implicit, derivative_kind::Unknown>;

// How a function differentiates; result_text describes the derivative in x.
struct DerivativeRule {
  DerivativeRuleType rule_type;
  std::string result_text;

  static DerivativeRule simple(std::string function_name, std::string result_text) {
    return DerivativeRule{derivative_kind::Simple{std::move(function_name)}, std::move(result_text)};
  }
  static DerivativeRule custom(DerivativeBuilder builder, std::string result_text) {
    return DerivativeRule{derivative_kind::Custom{std::make_shared<const DerivativeBuilder>(std::move(builder))},
                          std::move(result_text)};
  }
};

}  // namespace quorvane::functions
