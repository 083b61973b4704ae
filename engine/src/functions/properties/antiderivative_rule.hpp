#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline functions {

// Builds the antiderivative, without a constant, in the integration variable.
using AntiderivativeBuilder = std::function<Expression(const Symbol& variable)>;

struct AntiderivativeRule;

namespace antiderivative_kind {
// antiderivative = coefficient · antiderivative_fn(x)
struct Simple {
  std::string antiderivative_fn;
  Expression coefficient;
};
// The antiderivative comes from a shared, stateless builder.
struct Custom {
  std::shared_ptr<const AntiderivativeBuilder> builder;
};
// A factor together with the rule of the remaining integrand.
struct ByParts {
  Expression factor;
  std::shared_ptr<const AntiderivativeRule> inner;
};
// A method described only by its text.
struct Described {
  std::string text;
};
// A sum of partial results.
struct Decomposed {
  std::vector<Expression> parts;
};
}  // namespace antiderivative_kind

using AntiderivativeRuleType =
    std::variant<antiderivative_kind::Simple, antiderivative_kind::Custom, antiderivative_kind::ByParts,
                 antiderivative_kind::Described, antiderivative_kind::Decomposed>;

enum class ConstantOfIntegration : std::uint8_t { Arbitrary = 0, Zero = 1 };

// How a function integrates; result_text states the integral in x.
struct AntiderivativeRule {
  AntiderivativeRuleType rule_type;
  std::string result_text;
  ConstantOfIntegration constant = ConstantOfIntegration::Arbitrary;

  static AntiderivativeRule simple(std::string antiderivative_fn, Expression coefficient, std::string result_text) {
    return AntiderivativeRule{antiderivative_kind::Simple{std::move(antiderivative_fn), std::move(coefficient)},
                              std::move(result_text), ConstantOfIntegration::Arbitrary};
  }
  static AntiderivativeRule custom(AntiderivativeBuilder builder, std::string result_text) {
    return AntiderivativeRule{
        antiderivative_kind::Custom{std::make_shared<const AntiderivativeBuilder>(std::move(builder))},
        std::move(result_text), ConstantOfIntegration::Arbitrary};
  }
};

}  // namespace quorvane::functions
